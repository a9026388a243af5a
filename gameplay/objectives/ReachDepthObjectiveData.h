#pragma once
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/ReachDepthObjectiveController.h"

#include <cstdint>
#include <string>

namespace Gameplay {

// Break a tile at least this many metres (rows) deep.
class ReachDepthObjectiveData final : public ObjectiveDataOf<ReachDepthObjectiveController> {
public:
  int32_t depth = 20;

  std::string GetDescription() const override;
};

} // namespace Gameplay
