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
};

} // namespace Gameplay
