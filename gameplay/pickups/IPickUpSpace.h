#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstdint>

namespace Gameplay {

// Where loose pick-ups may be, cell by cell: open space they move through, solid cells whose
// colliders keep them out, and hidden rock, which has no colliders and which they never enter.
class IPickUpSpace {
public:
  enum class Cell : uint8_t { Open, Solid, Hidden };

  virtual ~IPickUpSpace() = default;
  virtual Cell CellAt(IntVec2 cell) const = 0;
};

} // namespace Gameplay
