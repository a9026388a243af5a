#pragma once
#include "gameplay/objectives/BreakTileObjectiveController.h"
#include "gameplay/objectives/ObjectiveData.h"

#include <cstdint>
#include <string>

namespace Gameplay {

namespace Stats {
class Stat;
}

// Find and destroy marked blocks, placed in rooms wholly inside a band of the cave's depth.
class BreakTileObjectiveData final : public ObjectiveDataOf<BreakTileObjectiveController> {
public:
  // The objective tile template of the tile configuration placed as a target.
  std::string tileController;
  // The band, as shares of the deepest room's row: 0 is the surface, 1 the bottom.
  float minNormalizedDepth = 0.0f;
  float maximumNormalizedDepth = 1.0f;
  int32_t quantity = 1;
  // A target's HP: the stat's value (1 without a stat) times this.
  float multiplier = 1.0f;
  const Stats::Stat* stat = nullptr;

  std::string GetDescription() const override;
};

} // namespace Gameplay
