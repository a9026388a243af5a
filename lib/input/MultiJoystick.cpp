/*
 * Routes each finger to its own stick. A press inside the touch area takes a slot from
 * _touchIndexer, and the slot number is the stick's index. Drags and the release look the slot up
 * by pointer id without testing the area again, so a finger that slides out of it keeps its stick.
 */
#include "lib/input/MultiJoystick.h"

#include "engine/input/Input.h"
#include "lib/input/TouchArea.h"
#include "lib/input/UIJoystick.h"

namespace Kiv::Inputs {

VirtualJoystick& MultiJoystick::AddJoystick(const JoystickSettings& settings, UIJoystick* view) {
  VirtualJoystick& stick = *_joysticks.emplace_back(std::make_unique<VirtualJoystick>(settings));
  _uiJoysticks.push_back(view);
  if (view) view->Setup(stick);
  return stick;
}

IJoystick* MultiJoystick::Item(int index) const { return Joystick(index); }

VirtualJoystick* MultiJoystick::Joystick(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _joysticks.size()) return nullptr;
  return _joysticks[static_cast<size_t>(index)].get();
}

bool MultiJoystick::OnPointerDown(const Engine::PointerEvent& e) {
  if (!IsActiveAndEnabled() || !InTouchArea(touchArea, e.Position)) return false;
  // With two sticks, a finger in slot 2 finds none: the press still returns true, but no stick
  // moves.
  if (VirtualJoystick* stick = Joystick(_touchIndexer.StartTouch(e.PointerId))) stick->StartInput(e.Position);
  return true;
}

bool MultiJoystick::OnPointerDrag(const Engine::PointerEvent& e) {
  const int slot = _touchIndexer.GetTouchIndex(e.PointerId);
  // A pointer whose press was not taken here has no slot, so its drag is declined.
  if (slot < 0) return false;
  if (VirtualJoystick* stick = Joystick(slot)) stick->InputChanged(e.Position);
  return true;
}

bool MultiJoystick::OnPointerUp(const Engine::PointerEvent& e) {
  const int slot = _touchIndexer.GetTouchIndex(e.PointerId);
  if (slot < 0) return false;
  // The stick is looked up first because its slot is given up by EndTouch.
  VirtualJoystick* stick = Joystick(slot);
  _touchIndexer.EndTouch(e.PointerId);
  if (stick) stick->InputReleased();
  return true;
}

void MultiJoystick::OnEnable() { Engine::Input::AddPointerHandler(*this, Engine::PointerPriority::World); }

void MultiJoystick::Update() {
  for (const auto& stick : _joysticks) stick->RaiseUpdate();
}

void MultiJoystick::OnDisable() {
  Engine::Input::RemovePointerHandler(*this);
  // Fingers still down would otherwise hold their slots forever.
  _touchIndexer.Clear();
  // ResetValues raises no events, so listeners get no release for a stick that was held when this
  // ran.
  for (const auto& stick : _joysticks) stick->ResetValues();
}

void MultiJoystick::OnDestroy() { Engine::Input::RemovePointerHandler(*this); }

} // namespace Kiv::Inputs
