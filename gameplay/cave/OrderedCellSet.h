#pragma once
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntVec2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Gameplay {

// An insertion-ordered set of cells inside a fixed area, with constant-time membership and
// removal, such as the room flood's frontier, which is asked for its first cell again and
// again. Removed entries stay behind as tombstones until the front passes them. Buffers are
// kept between uses, so a warm set allocates nothing.
class OrderedCellSet {
public:
  void Reset(const IntRect& area);

  bool Contains(IntVec2 cell) const { return _area.Contains(cell) && _slots[SlotIndex(cell)] != 0; }
  // The cell must lie inside the area and must not be present yet.
  void Add(IntVec2 cell);
  void Remove(IntVec2 cell);
  bool IsEmpty();
  // The oldest cell still present; the set must not be empty.
  IntVec2 Front();

private:
  size_t SlotIndex(IntVec2 cell) const { return static_cast<size_t>(_area.IndexOf(cell - _area.Min())); }
  void SkipRemoved();

  IntRect _area;
  std::vector<IntVec2> _entries;
  // Per cell of the area: 1 + index of its live entry, or 0 when absent.
  std::vector<uint32_t> _slots;
  size_t _head = 0;
};

} // namespace Gameplay
