#pragma once

namespace Kiv::Inputs {

// Editor-set shape of a stick, in screen pixels.
struct JoystickSettings {
  float innerDeadzone = 10.0f; // below this the stick reads zero
  float outerDeadzone = 90.0f; // from here on the stick reads full; must exceed innerDeadzone
  float maxDistance = 100.0f;  // farthest the knob follows the finger; above 0

  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

} // namespace Kiv::Inputs
