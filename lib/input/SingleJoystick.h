#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Rect.h"
#include "lib/input/VirtualJoystick.h"

namespace Kiv::Inputs {

class UIJoystick;

// One stick on a touch area, fed by world input (below the UI), so a finger that the UI does
// not take steers. While no pointer does, a gamepad's left stick, or on desktop the arrow keys
// and WASD, steer it too, through the same OnInputChanged / OnInputReleased path.
class SingleJoystick : public Engine::Component, public Engine::IPointerHandler {
public:
  // Editor-set. The touch area as fractions of the screen; the whole screen by default.
  Engine::Rect touchArea{0.0f, 0.0f, 1.0f, 1.0f};
  bool deviceSteering = true; // the gamepad and the keys

  VirtualJoystick& Joystick() { return _joystick; }
  UIJoystick* GetUIJoystick() const { return _uiJoystick.Get(); }
  // Sets up the picture with this stick; null shows none.
  void SetUIJoystick(UIJoystick* view);

  bool OnPointerDown(const Engine::PointerEvent& e) override;
  bool OnPointerDrag(const Engine::PointerEvent& e) override;
  bool OnPointerUp(const Engine::PointerEvent& e) override;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  static constexpr int NoPointer = -1;
  void SteerByDevice();

  VirtualJoystick _joystick;
  Engine::Handle<UIJoystick> _uiJoystick;
  int _pointerId = NoPointer;
  bool _deviceSteering = false;
};

} // namespace Kiv::Inputs
