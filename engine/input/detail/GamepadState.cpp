/*
 * Stores the last raw value of each axis and works out stick vectors and trigger amounts on every
 * read. Only finite, clamped values are stored, so the reads need no checks of their own.
 */
#include "engine/input/detail/GamepadState.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {
bool IsTrigger(GamepadAxis axis) { return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger; }
} // namespace

void GamepadState::SetAxis(GamepadAxis axis, float value) {
  const auto index = static_cast<size_t>(axis);
  if (index >= _axes.size()) return;
  // std::clamp would let NaN through, so this comes first; infinity also becomes rest.
  if (!std::isfinite(value)) value = 0.0f;
  _axes[index] = std::clamp(value, IsTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

glm::vec2 GamepadState::LeftStick() const { return StickValue({Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)}); }

glm::vec2 GamepadState::RightStick() const {
  return StickValue({Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)});
}

float GamepadState::LeftTrigger() const { return TriggerValue(Axis(GamepadAxis::LeftTrigger)); }
float GamepadState::RightTrigger() const { return TriggerValue(Axis(GamepadAxis::RightTrigger)); }

glm::vec2 GamepadState::StickValue(glm::vec2 raw) {
  const float length = glm::length(raw);
  // Measured on the vector's length, not per axis; it also keeps a centred stick from dividing by
  // zero below.
  if (length <= StickDeadZone) return glm::vec2(0.0f);
  // A length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; a corner push of (1, 1) is capped at 1.
  const float scaled = std::min(1.0f, (length - StickDeadZone) / (1.0f - StickDeadZone));
  return raw / length * scaled;
}

float GamepadState::TriggerValue(float raw) {
  if (raw <= TriggerDeadZone) return 0.0f;
  return std::min(1.0f, (raw - TriggerDeadZone) / (1.0f - TriggerDeadZone));
}

} // namespace Engine
