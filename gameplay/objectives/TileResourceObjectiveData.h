#pragma once
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/TileResourceObjectiveController.h"

#include <cstdint>
#include <string>

namespace Gameplay {

struct TileResourceData;

// Find deposits of one kind, hidden below a depth, and bring their resource to the camp.
class TileResourceObjectiveData final : public ObjectiveDataOf<TileResourceObjectiveController> {
public:
  static constexpr const char* Description = "Find the {0} missing {1}";

  const Gameplay::TileResourceData* tileResourceData = nullptr;
  int32_t quantity = 5;
  std::string resourceName;
  float minNormalizedDepth = 0.0f;

  std::string GetDescription() const override;
};

} // namespace Gameplay
