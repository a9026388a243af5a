/*
 * Decides reach from cell offsets, asking for open cells only on a diagonal.
 */
#include "gameplay/tiles/DrillReach.h"

#include "gameplay/tiles/IOpenCells.h"

#include <cstdlib>

namespace Gameplay {

bool CanReach(const IOpenCells& open, IntVec2 hero, IntVec2 tile) {
  const IntVec2 d = tile - hero;
  const int32_t dx = std::abs(d.x);
  const int32_t dy = std::abs(d.y);
  if (dx + dy <= 1) return true;
  if (dx != 1 || dy != 1) return false;
  // From hero (0,0) to tile (1,1), either (1,0) or (0,1) must be open.
  return open.IsOpen({tile.x, hero.y}) || open.IsOpen({hero.x, tile.y});
}

} // namespace Gameplay
