#pragma once
#include "gameplay/cave/IntVec2.h"

namespace Gameplay {

class IOpenCells;

// Whether the hero in cell `hero` could fly into cell `tile` once it is dug out: the cells share
// a side, or they are diagonal neighbours with an open cell beside both. The drill's tip reaches
// round a corner that the hero's body cannot pass, and a tile broken there would leave a hole
// (and its ore) nobody can get to.
bool CanReach(const IOpenCells& open, IntVec2 hero, IntVec2 tile);

} // namespace Gameplay
