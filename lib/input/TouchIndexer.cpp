/*
 * Maps touch ids to small indices by linear scans over a list of optional ids, where ending a
 * touch empties its entry rather than erasing it, so other fingers keep their indices.
 */
#include "lib/input/TouchIndexer.h"

namespace Kiv::Inputs {

int TouchIndexer::StartTouch(int32_t touchId) {
  for (size_t i = 0; i < _touchIdMap.size(); ++i) {
    // With slots 0 and 2 taken, the next touch gets 1.
    if (_touchIdMap[i]) continue;
    _touchIdMap[i] = touchId;
    return static_cast<int>(i);
  }
  _touchIdMap.emplace_back(touchId);
  return static_cast<int>(_touchIdMap.size()) - 1;
}

int TouchIndexer::GetTouchIndex(int32_t touchId) const {
  for (size_t i = 0; i < _touchIdMap.size(); ++i)
    if (_touchIdMap[i] == touchId) return static_cast<int>(i);
  return -1;
}

void TouchIndexer::EndTouch(int32_t touchId) {
  const int index = GetTouchIndex(touchId);
  if (index >= 0) _touchIdMap[static_cast<size_t>(index)].reset();
}

void TouchIndexer::Clear() {
  for (auto& entry : _touchIdMap) entry.reset();
}

} // namespace Kiv::Inputs
