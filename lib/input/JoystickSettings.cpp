/*
 * Checks a stick's settings in order and throws at the first bad one, with the value in the
 * message.
 */
#include "lib/input/JoystickSettings.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Kiv::Inputs {

void JoystickSettings::Validate() const {
  // The normalizing divisions would turn any of these into NaN stick values.
  if (!std::isfinite(maxDistance) || maxDistance <= 0.0f)
    throw std::invalid_argument(fmt::format("Joystick maxDistance must be above 0, got {}", maxDistance));
  // NaN < 0 is false, so isfinite is what catches NaN; 0 is allowed and leaves no inner dead zone.
  if (!std::isfinite(innerDeadzone) || innerDeadzone < 0.0f)
    throw std::invalid_argument(fmt::format("Joystick innerDeadzone must be 0 or more, got {}", innerDeadzone));
  if (!std::isfinite(outerDeadzone) || outerDeadzone <= innerDeadzone)
    throw std::invalid_argument(
        fmt::format("Joystick outerDeadzone {} must exceed innerDeadzone {}", outerDeadzone, innerDeadzone));
}

} // namespace Kiv::Inputs
