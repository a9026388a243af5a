/*
 * Turns pointer events and, while no pointer is held, polled gamepad or keyboard input into calls
 * on one stick. A pointer that lands in the touch area is claimed by its id until it goes up, and
 * other ids are refused meanwhile. An update steers by device if allowed, then raises the stick's
 * update event. Disabling drops the claim and zeroes the stick.
 */
#include "lib/input/SingleJoystick.h"

#include "engine/input/Input.h"
#include "lib/input/TouchArea.h"
#include "lib/input/UIJoystick.h"

#include <glm/geometric.hpp>

namespace Kiv::Inputs {

void SingleJoystick::SetUIJoystick(UIJoystick* view) {
  _uiJoystick = view;
  if (view) view->Setup(_joystick);
}

bool SingleJoystick::OnPointerDown(const Engine::PointerEvent& e) {
  // The first finger steers; another one landing meanwhile must not re-centre the stick.
  if (_pointerId != NoPointer || !IsActiveAndEnabled() || !InTouchArea(touchArea, e.Position)) return false;
  _pointerId = e.PointerId;
  // The finger takes over from the device, so an idle device must not release the stick later.
  _deviceSteering = false;
  _joystick.StartInput(e.Position);
  return true;
}

bool SingleJoystick::OnPointerDrag(const Engine::PointerEvent& e) {
  if (e.PointerId != _pointerId) return false;
  _joystick.InputChanged(e.Position);
  return true;
}

bool SingleJoystick::OnPointerUp(const Engine::PointerEvent& e) {
  if (e.PointerId != _pointerId) return false;
  _pointerId = NoPointer;
  _joystick.InputReleased();
  return true;
}

void SingleJoystick::OnEnable() { Engine::Input::AddPointerHandler(*this, Engine::PointerPriority::World); }

void SingleJoystick::Update() {
  if (deviceSteering && _pointerId == NoPointer) SteerByDevice();
  _joystick.RaiseUpdate();
}

// Places a virtual finger so that the stick value equals the gamepad's stick (already past its
// dead zone), or else the key direction.
void SingleJoystick::SteerByDevice() {
  glm::vec2 direction = Engine::Input::GamepadLeftStick();
  if (direction == glm::vec2(0.0f)) direction = Engine::Input::KeyboardDirection();
  const float strength = glm::length(direction);
  if (strength <= 0.0f) {
    // Releases once, when the device goes idle; without the flag every idle frame would raise the
    // release events.
    if (!_deviceSteering) return;
    _deviceSteering = false;
    _joystick.InputReleased();
    return;
  }
  const JoystickSettings& s = _joystick.Settings();
  // Inverts the dead-zone mapping in ProcessInput: with zones of 10 and 60, strength 0.5 gives 35,
  // which reads back as 0.5.
  const float distance = s.innerDeadzone + strength * (s.outerDeadzone - s.innerDeadzone);
  _deviceSteering = true;
  _joystick.InputChanged(_joystick.StartPosition() + direction / strength * distance);
}

void SingleJoystick::OnDisable() {
  Engine::Input::RemovePointerHandler(*this);
  _pointerId = NoPointer;
  _deviceSteering = false;
  _joystick.ResetValues();
}

void SingleJoystick::OnDestroy() { Engine::Input::RemovePointerHandler(*this); }

} // namespace Kiv::Inputs
