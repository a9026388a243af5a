/*
 * Follows each pointer from down to up and passes its events to handlers. A down is offered in
 * priority order until a handler returns true; that handler then owns the pointer and receives its
 * drags and up directly. While callbacks run, _dispatching is above zero: removals only blank
 * entries and additions wait, and EndDispatch tidies both once the outermost callback is done.
 */
#include "engine/input/detail/PointerRouter.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

PointerRouter::PointerRouter() {
  _handlers.reserve(16);
  _pendingAdds.reserve(16);
}

void PointerRouter::Add(IPointerHandler& handler, int priority) {
  // Removing first prevents duplicate entries, but also makes the handler let go of pointers it
  // owns.
  Remove(handler);
  if (_dispatching > 0)
    _pendingAdds.push_back({&handler, priority});
  else
    Insert({&handler, priority});
}

void PointerRouter::Insert(Entry entry) {
  // Equal priorities keep registration order.
  auto at =
      std::find_if(_handlers.begin(), _handlers.end(), [&](const Entry& e) { return e.Priority < entry.Priority; });
  _handlers.insert(at, entry);
}

// Entries are blanked rather than erased because Offer may be walking the list by index. Owned
// pointers lose their owner but stay Taken, so the rest of the gesture goes to no other handler.
void PointerRouter::Remove(IPointerHandler& handler) {
  for (auto& e : _handlers)
    if (e.Handler == &handler) e.Handler = nullptr;
  std::erase_if(_pendingAdds, [&](const Entry& e) { return e.Handler == &handler; });
  for (auto& p : _pointers)
    if (p.Owner == &handler) p.Owner = nullptr;
  if (_dispatching == 0) EndDispatch();
}

void PointerRouter::EndDispatch() {
  std::erase_if(_handlers, [](const Entry& e) { return e.Handler == nullptr; });
  // Goes through Insert, so late additions also land by priority: 50 joins a list of 100, 0
  // between the two.
  for (const Entry& e : _pendingAdds) Insert(e);
  _pendingAdds.clear();
}

PointerRouter::Pointer* PointerRouter::Find(int id) {
  for (auto& p : _pointers)
    if (p.Down && p.Id == id) return &p;
  return nullptr;
}

const PointerRouter::Pointer* PointerRouter::Find(int id) const {
  for (const auto& p : _pointers)
    if (p.Down && p.Id == id) return &p;
  return nullptr;
}

const PointerRouter::Pointer* PointerRouter::Primary() const {
  const Pointer* best = nullptr;
  // Order grows with each down, so the smallest one still held belongs to the pointer held
  // longest.
  for (const auto& p : _pointers)
    if (p.Down && (!best || p.Order < best->Order)) best = &p;
  return best;
}

int PointerRouter::HeldCount() const {
  return static_cast<int>(std::count_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.Down; }));
}

glm::vec2 PointerRouter::PrimaryPosition() const {
  const Pointer* p = Primary();
  return p ? p->Position : _lastPrimaryPosition;
}

IPointerHandler* PointerRouter::Offer(Callback callback, const PointerEvent& e) {
  // A depth count rather than a flag, so a nested dispatch can't tidy the list under an outer
  // loop.
  ++_dispatching;
  IPointerHandler* taker = nullptr;
  // Adds are deferred while dispatching, so the size is stable; removed entries read null.
  for (size_t i = 0; i < _handlers.size() && !taker; ++i) {
    IPointerHandler* h = _handlers[i].Handler;
    if (h && (h->*callback)(e)) taker = h;
  }
  if (--_dispatching == 0) EndDispatch();
  return taker;
}

// The owner gets the event whatever it returns. A pointer nobody took is offered around again, and
// a handler that accepts a drag becomes its owner; accepting an up claims nothing, since the
// gesture is over.
void PointerRouter::Deliver(Pointer& p, Callback callback, const PointerEvent& e) {
  if (p.Owner) {
    ++_dispatching;
    (p.Owner->*callback)(e);
    if (--_dispatching == 0) EndDispatch();
  } else if (!p.Taken) {
    IPointerHandler* taker = Offer(callback, e);
    if (taker && callback == &IPointerHandler::OnPointerDrag) {
      p.Owner = taker;
      p.Taken = true;
    }
  }
}

void PointerRouter::Down(int id, glm::vec2 position) {
  // A second down without an up ends the first gesture, so handlers always see pairs.
  if (Find(id)) Up(id, position);
  auto free = std::find_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return !p.Down; });
  // The ignored pointer gets no slot, so its later moves and up find nothing and are dropped.
  if (free == _pointers.end()) {
    Log::Warning("Input: more than {0} pointers held, ignoring pointer {1}", MaxPointers, id);
    return;
  }
  *free = Pointer{id, true, false, nullptr, position, _nextOrder++};
  // The newest pointer has the highest Order, so it can be primary only when no other is held.
  if (Primary() == &*free) {
    _lastPrimaryPosition = position;
    _primaryPressedFrame = _frame;
  }
  // The pointer is read again after the handlers ran: they may have added or removed handlers.
  IPointerHandler* taker = Offer(&IPointerHandler::OnPointerDown, PointerEvent{id, position, {}});
  if (Pointer* p = Find(id); p && taker) {
    p->Owner = taker;
    p->Taken = true;
  }
}

void PointerRouter::Move(int id, glm::vec2 position) {
  Pointer* p = Find(id);
  if (!p) return;
  // The delta needs the old position, so it is taken before the slot is updated.
  PointerEvent e{id, position, position - p->Position};
  p->Position = position;
  if (Primary() == p) _lastPrimaryPosition = position;
  Deliver(*p, &IPointerHandler::OnPointerDrag, e);
}

void PointerRouter::Up(int id, glm::vec2 position) {
  Pointer* p = Find(id);
  if (!p) return;
  PointerEvent e{id, position, position - p->Position};
  if (Primary() == p) _lastPrimaryPosition = position;
  // The slot is freed before the handlers run, so they already see the pointer as up; the copy
  // keeps the owner for delivery.
  Pointer ended = *p;
  p->Down = false;
  // Set only when no pointer is left; lifting one of two fingers does not count as a primary
  // release.
  if (!Primary()) _primaryReleasedFrame = _frame;
  Deliver(ended, &IPointerHandler::OnPointerUp, e);
}

// Goes through Up, so owners still get their OnPointerUp, with a zero delta.
void PointerRouter::ReleaseAll() {
  for (auto& p : _pointers)
    if (p.Down) Up(p.Id, p.Position);
}

} // namespace Engine
