/*
 * Hands out pointer ids for fingers and the mouse and records which are in use. Fingers, the mouse
 * and ids passed straight to Down share one active list, so a new finger or mouse press avoids ids
 * already recorded there. An id becomes free again on its up.
 */
#include "engine/input/detail/PointerIds.h"

#include <algorithm>

namespace Engine {

bool PointerIds::InUse(int id) const {
  // Only the first _activeCount entries are valid; what lies behind them is stale.
  return std::find(_active.begin(), _active.begin() + _activeCount, id) != _active.begin() + _activeCount;
}

int PointerIds::LowestFree() const {
  int id = 0;
  while (InUse(id)) ++id;
  return id;
}

void PointerIds::Down(int id) {
  if (InUse(id) || _activeCount == static_cast<int>(_active.size())) return;
  _active[_activeCount++] = id;
}

// The last entry fills the gap, as order does not matter: with 0, 1, 2 active, Up(0) leaves 2, 1
// and the next finger gets 0.
void PointerIds::Up(int id) {
  auto end = _active.begin() + _activeCount;
  auto it = std::find(_active.begin(), end, id);
  if (it == end) return;
  *it = _active[--_activeCount];
}

PointerIds::FingerSlot* PointerIds::FindFinger(SDL_TouchID touch, SDL_FingerID finger) {
  for (auto& f : _fingers)
    if (f.Used && f.Touch == touch && f.Id == finger) return &f;
  return nullptr;
}

int PointerIds::FingerDown(SDL_TouchID touch, SDL_FingerID finger) {
  // A repeated down for the same finger keeps its id instead of using a second slot.
  if (FingerSlot* known = FindFinger(touch, finger)) return known->Pointer;
  auto free = std::find_if(_fingers.begin(), _fingers.end(), [](const FingerSlot& f) { return !f.Used; });
  if (free == _fingers.end()) return None;
  *free = FingerSlot{true, touch, finger, LowestFree()};
  Down(free->Pointer);
  return free->Pointer;
}

int PointerIds::Finger(SDL_TouchID touch, SDL_FingerID finger) const {
  for (const auto& f : _fingers)
    if (f.Used && f.Touch == touch && f.Id == finger) return f.Pointer;
  return None;
}

int PointerIds::FingerUp(SDL_TouchID touch, SDL_FingerID finger) {
  FingerSlot* f = FindFinger(touch, finger);
  if (!f) return None;
  f->Used = false;
  Up(f->Pointer);
  // Marking the slot unused leaves its Pointer in place, so the id can still be returned.
  return f->Pointer;
}

int PointerIds::MouseDown() {
  if (_mouse == None) {
    // With a finger already holding 0, the mouse gets the next free id, such as 1.
    _mouse = InUse(0) ? LowestFree() : 0;
    Down(_mouse);
  }
  return _mouse;
}

int PointerIds::MouseUp() {
  int id = _mouse;
  if (id != None) Up(id);
  _mouse = None;
  return id;
}

void PointerIds::Clear() {
  _fingers = {};
  _activeCount = 0;
  _mouse = None;
}

} // namespace Engine
