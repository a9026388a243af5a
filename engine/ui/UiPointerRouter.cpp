/*
 * Ties each pressed pointer to the element under it through a fixed table of slots, so drags and
 * the up reach that element wherever the pointer has moved. Down fills a slot, drag and up find it
 * by pointer id, and up empties it. Live checks the element before either is passed on.
 */
#include "engine/ui/UiPointerRouter.h"

#include "engine/ui/IUiPointerTarget.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

UiPointerRouter::Owner* UiPointerRouter::Find(int pointerId) {
  for (Owner& o : _owners)
    if (o.Held && o.PointerId == pointerId) return &o;
  return nullptr;
}

IUiPointerTarget* UiPointerRouter::Live(Owner& owner) {
  if (!owner.Receiver) return nullptr;
  Component* target = owner.Target.Get();
  if (target && target->IsActiveAndEnabled()) return owner.Receiver;
  if (target) owner.Receiver->OnUiPointerCancel();
  // Held stays true, so the rest of the gesture is still taken here and does not reach the world
  // halfway through.
  owner.Receiver = nullptr;
  owner.Target.Reset();
  return nullptr;
}

bool UiPointerRouter::OnPointerDown(const PointerEvent& e) {
  IUiPointerTarget* receiver = UiSystem::Raycast(e.Position);
  if (!receiver) return false;
  Owner* slot = Find(e.PointerId);
  for (size_t i = 0; !slot && i < _owners.size(); ++i)
    if (!_owners[i].Held) slot = &_owners[i];
  if (!slot) return false; // more fingers than anyone can use: let the world have it
  *slot = {e.PointerId, true, Handle<Component>(dynamic_cast<Component*>(receiver)), receiver};
  receiver->OnUiPointerDown(e);
  return true;
}

bool UiPointerRouter::OnPointerDrag(const PointerEvent& e) {
  Owner* owner = Find(e.PointerId);
  if (!owner) return false;
  if (IUiPointerTarget* receiver = Live(*owner)) receiver->OnUiPointerDrag(e);
  return true;
}

bool UiPointerRouter::OnPointerUp(const PointerEvent& e) {
  Owner* owner = Find(e.PointerId);
  if (!owner) return false;
  // Read before the slot is cleared, which happens ahead of the call into the element.
  IUiPointerTarget* receiver = Live(*owner);
  *owner = {};
  if (receiver) receiver->OnUiPointerUp(e);
  return true;
}

} // namespace Engine
