#pragma once
#include "engine/input/GamepadAxis.h"

#include <array>
#include <glm/vec2.hpp>

namespace Engine {

// Where a gamepad's sticks and triggers stand, as the last axis events left them (from any pad),
// read with the dead zones applied: a worn stick rests a little off centre and must not steer.
class GamepadState {
public:
  // Share of a stick's travel, and of a trigger's, that reads as zero.
  static constexpr float StickDeadZone = 0.2f;
  static constexpr float TriggerDeadZone = 0.1f;

  // Values outside the axis's range are clamped; a value that is not a number reads as rest.
  void SetAxis(GamepadAxis axis, float value);
  void ReleaseAll() { _axes.fill(0.0f); }

  glm::vec2 LeftStick() const;
  glm::vec2 RightStick() const;
  float LeftTrigger() const;
  float RightTrigger() const;

  // Zero inside the dead zone, then growing from zero at its edge to one at full travel,
  // in the stick's own direction; never longer than one.
  static glm::vec2 StickValue(glm::vec2 raw);
  static float TriggerValue(float raw);

private:
  float Axis(GamepadAxis axis) const { return _axes[static_cast<size_t>(axis)]; }

  std::array<float, 6> _axes{};
};

} // namespace Engine
