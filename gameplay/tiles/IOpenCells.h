#pragma once
#include "gameplay/cave/IntVec2.h"

namespace Gameplay {

// The cells the hero can fly through: dug out, or open from the start.
class IOpenCells {
public:
  virtual ~IOpenCells() = default;
  virtual bool IsOpen(IntVec2 cell) const = 0;
};

} // namespace Gameplay
