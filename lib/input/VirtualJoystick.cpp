/*
 * Turns finger positions into stick values and events. StartInput fixes the centre; ProcessInput
 * measures positions from it, caps the offset, takes off the dead zones and stores raw and
 * adjusted values; InputReleased zeroes them all. Positions, zones and the maximum distance must
 * share one unit.
 */
#include "lib/input/VirtualJoystick.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Kiv::Inputs {
namespace {
constexpr float ZeroLength = 0.00001f;

glm::vec2 DirectionOf(glm::vec2 v, float length) { return length > ZeroLength ? v / length : glm::vec2(0.0f); }
} // namespace

VirtualJoystick::VirtualJoystick(const JoystickSettings& settings) { Configure(settings); }

void VirtualJoystick::Configure(const JoystickSettings& settings) {
  // Validated before the copy, so settings that throw leave the old ones in force.
  settings.Validate();
  _settings = settings;
}

void VirtualJoystick::StartInput(glm::vec2 position) {
  // Recorded even in fallback mode, since drags are still measured from it.
  _startPosition = position;
  if (fallbackInputActive) return;
  _onInputStarted.Raise(position);
  ProcessInput(position);
}

void VirtualJoystick::ProcessInput(glm::vec2 position) {
  glm::vec2 offset = position - _startPosition;
  const float squared = glm::dot(offset, offset);
  const glm::vec2 direction = DirectionOf(offset, std::sqrt(squared));
  const float maxDistance = _settings.maxDistance;
  if (squared > maxDistance * maxDistance) offset = direction * maxDistance;

  _rawPosition = offset;
  _normalizedRawPosition = direction * glm::length(offset) / maxDistance;

  const glm::vec2 clamped = ClampMagnitude(offset, _settings.innerDeadzone, _settings.outerDeadzone);
  const glm::vec2 previous = _adjustedPosition;
  // Offsets inside the inner zone were lifted to its edge, so this gives zero; with zones of 10
  // and 60, an offset of 35 gives 25, normalized to 0.5.
  _adjustedPosition = clamped - direction * _settings.innerDeadzone;
  _normalizedAdjustedPosition =
      direction * glm::length(_adjustedPosition) / (_settings.outerDeadzone - _settings.innerDeadzone);

  const glm::vec2 change = _adjustedPosition - previous;
  // A drag that leaves the adjusted value alone, such as one within the inner zone, raises
  // nothing.
  if (glm::dot(change, change) > std::numeric_limits<float>::denorm_min())
    _onInputChanged.Raise(_normalizedAdjustedPosition);
}

glm::vec2 VirtualJoystick::ClampMagnitude(glm::vec2 v, float min, float max) {
  const float squared = glm::dot(v, v);
  const float length = std::sqrt(squared);
  const glm::vec2 direction = DirectionOf(v, length);
  if (squared < min * min) return direction * min;
  if (squared > max * max) return direction * max;
  return v;
}

void VirtualJoystick::InputReleased() {
  // Raised before the reset so that handlers can still read the last values.
  _onInputBeforeRelease.Raise();
  ResetValues();
  if (fallbackInputActive) return;
  _onInputChanged.Raise(glm::vec2(0.0f));
  _onInputReleased.Raise();
}

void VirtualJoystick::ResetValues() {
  _startPosition = glm::vec2(0.0f);
  _adjustedPosition = glm::vec2(0.0f);
  _rawPosition = glm::vec2(0.0f);
  _normalizedAdjustedPosition = glm::vec2(0.0f);
  _normalizedRawPosition = glm::vec2(0.0f);
}

} // namespace Kiv::Inputs
