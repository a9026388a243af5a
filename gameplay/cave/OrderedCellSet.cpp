/*
 * Keeps cells in the order added, with a slot per area cell naming its live entry; Reset must come
 * first, since it sizes the slots.
 */
#include "gameplay/cave/OrderedCellSet.h"

namespace Gameplay {

void OrderedCellSet::Reset(const IntRect& area) {
  _area = area;
  _entries.clear();
  _slots.assign(static_cast<size_t>(area.Count()), 0);
  _head = 0;
}

void OrderedCellSet::Add(IntVec2 cell) {
  _entries.push_back(cell);
  _slots[SlotIndex(cell)] = static_cast<uint32_t>(_entries.size());
}

void OrderedCellSet::Remove(IntVec2 cell) {
  if (_area.Contains(cell)) _slots[SlotIndex(cell)] = 0;
}

// An entry is live only while its cell's slot names it: a cell removed from entry 0 and added
// again as entry 5 has slot 6, not 1, so entry 0 is skipped.
void OrderedCellSet::SkipRemoved() {
  while (_head < _entries.size() && _slots[SlotIndex(_entries[_head])] != _head + 1) ++_head;
}

bool OrderedCellSet::IsEmpty() {
  SkipRemoved();
  return _head == _entries.size();
}

IntVec2 OrderedCellSet::Front() {
  SkipRemoved();
  return _entries[_head];
}

} // namespace Gameplay
