#pragma once
#include "gameplay/objectives/ObjectiveData.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Gameplay {

// Every objective, in order: an objective's position is its identity between home and a run.
struct ObjectiveConfigData {
  static constexpr std::string_view AssetKind = "objective list";

  std::vector<std::unique_ptr<ObjectiveData>> objectives;

  // Throws std::out_of_range outside the list.
  const ObjectiveData& GetObjectiveAt(int32_t index) const;
  // The first position of that very record (by identity), or -1.
  int32_t GetObjectiveIndex(const ObjectiveData* objectiveData) const;
};

} // namespace Gameplay
