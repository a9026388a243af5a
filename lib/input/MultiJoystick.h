#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Rect.h"
#include "lib/input/TouchIndexer.h"
#include "lib/input/VirtualJoystick.h"

#include <memory>
#include <vector>

namespace Kiv::Inputs {

class UIJoystick;

// Several sticks on one touch area, one per finger: each finger drives the stick of its slot.
// Fingers beyond the last stick are tracked but move nothing.
class MultiJoystick : public Engine::Component, public Engine::IPointerHandler {
public:
  // Editor-set. The touch area as fractions of the screen.
  Engine::Rect touchArea{0.0f, 0.0f, 1.0f, 1.0f};

  // Appends a stick (and its picture, which is set up with it when given).
  VirtualJoystick& AddJoystick(const JoystickSettings& settings = {}, UIJoystick* view = nullptr);
  size_t Count() const { return _joysticks.size(); }
  // None for an index below 0 or past the list.
  IJoystick* Item(int index) const;
  VirtualJoystick* Joystick(int index) const;

  bool OnPointerDown(const Engine::PointerEvent& e) override;
  bool OnPointerDrag(const Engine::PointerEvent& e) override;
  bool OnPointerUp(const Engine::PointerEvent& e) override;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  // Boxed: pictures keep a reference to their stick while the list grows.
  std::vector<std::unique_ptr<VirtualJoystick>> _joysticks;
  std::vector<Engine::Handle<UIJoystick>> _uiJoysticks;
  TouchIndexer _touchIndexer;
};

} // namespace Kiv::Inputs
