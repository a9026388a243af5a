#pragma once
#include <stdexcept>
#include <string>

namespace Kiv::UiFramework {

// A programming or scene-data error of the screen framework: a missing canvas, a screen
// that is not registered or not created.
class UIFrameError : public std::logic_error {
public:
  explicit UIFrameError(const std::string& message) : std::logic_error(message) {}
};

} // namespace Kiv::UiFramework
