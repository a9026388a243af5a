#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstdint>
#include <vector>

namespace Gameplay {

// What the run asks the generator for.
struct MapGenInfo {
  int32_t MaxWidth = 0;
  int32_t MaxHeight = 0;
  // Cells that must hold a deposit (the tutorial's); empty for none.
  std::vector<IntVec2> ForcedResources;
  // The cave's random stream starts from it, so a seed and a size give one cave. The run
  // set-up draws it (Engine::Random::NextCaveSeed).
  uint64_t Seed = 0;
};

} // namespace Gameplay
