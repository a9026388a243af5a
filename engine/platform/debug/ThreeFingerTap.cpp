/*
 * Keeps the held fingers packed at the front of a fixed array, with _count marking the end; Down
 * records and counts presses, and the last Up rearms the gesture.
 */
#include "engine/platform/debug/ThreeFingerTap.h"

#include <cstddef>

namespace Engine {

bool ThreeFingerTap::Down(int64_t touch, int64_t finger, uint32_t timeMs) {
  int i = IndexOf(touch, finger);
  if (i < 0) {
    if (_count == int(_held.size())) return false;
    i = _count++;
  }
  _held[std::size_t(i)] = Touch{touch, finger, timeMs};
  // Presses at 0, 100 and 300 ms fire; at 0, 100 and 301 the first is too old.
  if (_fired || RecentCount(timeMs) < Fingers) return false;
  _fired = true;
  return true;
}

void ThreeFingerTap::Up(int64_t touch, int64_t finger) {
  const int i = IndexOf(touch, finger);
  if (i < 0) return;
  // The last entry fills the gap, as order does not matter to the searches.
  _held[std::size_t(i)] = _held[std::size_t(_count - 1)];
  --_count;
  if (_count == 0) _fired = false;
}

void ThreeFingerTap::Reset() {
  _count = 0;
  _fired = false;
}

int ThreeFingerTap::IndexOf(int64_t touch, int64_t finger) const {
  for (int i = 0; i < _count; ++i)
    if (_held[std::size_t(i)].Device == touch && _held[std::size_t(i)].Finger == finger) return i;
  return -1;
}

// Unsigned differences keep working when the millisecond clock wraps.
int ThreeFingerTap::RecentCount(uint32_t now) const {
  int recent = 0;
  for (int i = 0; i < _count; ++i)
    if (now - _held[std::size_t(i)].Time <= WindowMs) ++recent;
  return recent;
}

} // namespace Engine
