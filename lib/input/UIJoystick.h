#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>

namespace Engine {
class RectTransform;
}

namespace Kiv::Inputs {

class VirtualJoystick;

// The picture of a stick, on the base's UI rectangle: the base jumps under the finger when a
// touch starts and goes back when it ends; the knob (a child rectangle) follows the stick.
class UIJoystick : public Engine::Component {
public:
  // The knob's rectangle; none shows the base alone.
  void SetStickRoot(Engine::RectTransform* stickRoot);
  Engine::RectTransform* StickRoot() const { return _stickRoot.Get(); }

  void Setup(VirtualJoystick& joystick);
  glm::vec2 InitialPosition() const { return _initialPosition; }

  void LateUpdate() override;
  void OnDestroy() override;

private:
  Engine::RectTransform& Base();
  void OnInputStarted(glm::vec2 screenPosition);
  void OnInputReleased();
  void Unsubscribe();

  Engine::Handle<Engine::RectTransform> _stickRoot;
  glm::vec2 _initialPosition{0.0f};
  Engine::Handle<VirtualJoystick> _joystick;
  Engine::EventToken _startedToken = 0;
  Engine::EventToken _releasedToken = 0;
};

} // namespace Kiv::Inputs
