#pragma once
#include "engine/core/Object.h"
#include "lib/input/IJoystick.h"
#include "lib/input/JoystickSettings.h"

namespace Kiv::Inputs {

// A floating stick: the base sits where the touch began, the knob follows the finger up to
// maxDistance, and the value grows from 0 at the inner dead zone to 1 at the outer one.
// Values change only on input calls; there is no smoothing. It is an Object so that its
// picture can tell when the stick is gone.
class VirtualJoystick : public IJoystick, public Engine::Object {
public:
  // While set, touch start and release raise no events (drags still do).
  bool fallbackInputActive = false;

  // Throws std::invalid_argument for settings that cannot work (see JoystickSettings).
  explicit VirtualJoystick(const JoystickSettings& settings = {});
  VirtualJoystick(const VirtualJoystick&) = delete;
  VirtualJoystick& operator=(const VirtualJoystick&) = delete;

  void Configure(const JoystickSettings& settings);
  const JoystickSettings& Settings() const { return _settings; }

  void StartInput(glm::vec2 position);
  // A drag to position.
  void InputChanged(glm::vec2 position) { ProcessInput(position); }
  void InputReleased();
  void RaiseUpdate() { _onUpdate.Raise(_normalizedAdjustedPosition); }

  // v scaled to length min when shorter, to max when longer; a zero vector stays zero.
  static glm::vec2 ClampMagnitude(glm::vec2 v, float min, float max);

  glm::vec2 StartPosition() const { return _startPosition; }
  glm::vec2 RawPosition() const override { return _rawPosition; }
  glm::vec2 NormalizedRawPosition() const override { return _normalizedRawPosition; }
  glm::vec2 AdjustedPosition() const override { return _adjustedPosition; }
  glm::vec2 NormalizedAdjustedPosition() const override { return _normalizedAdjustedPosition; }

  Engine::Event<glm::vec2>& OnInputStarted() override { return _onInputStarted; }
  Engine::Event<glm::vec2>& OnUpdate() override { return _onUpdate; }
  Engine::Event<glm::vec2>& OnInputChanged() override { return _onInputChanged; }
  Engine::Event<>& OnInputBeforeRelease() override { return _onInputBeforeRelease; }
  Engine::Event<>& OnInputReleased() override { return _onInputReleased; }

  void DrawGizmos(const Engine::Transform&) override {}
  void ResetValues() override;

private:
  void ProcessInput(glm::vec2 position);

  JoystickSettings _settings;
  glm::vec2 _startPosition{0.0f};
  glm::vec2 _rawPosition{0.0f};
  glm::vec2 _normalizedRawPosition{0.0f};
  glm::vec2 _adjustedPosition{0.0f};
  glm::vec2 _normalizedAdjustedPosition{0.0f};
  Engine::Event<glm::vec2> _onInputStarted;
  Engine::Event<glm::vec2> _onUpdate;
  Engine::Event<glm::vec2> _onInputChanged;
  Engine::Event<> _onInputBeforeRelease;
  Engine::Event<> _onInputReleased;
};

} // namespace Kiv::Inputs
