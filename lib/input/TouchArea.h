#pragma once
#include "engine/input/Input.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

namespace Kiv::Inputs {

// Whether a screen point lies in an area given as fractions of the screen (edges included),
// so the area follows window resizes.
inline bool InTouchArea(const Engine::Rect& fractions, glm::vec2 screenPosition) {
  const glm::vec2 screen = Engine::Input::ScreenSize();
  const glm::vec2 min = fractions.Min() * screen;
  const glm::vec2 max = fractions.Max() * screen;
  return screenPosition.x >= min.x && screenPosition.y >= min.y && screenPosition.x <= max.x &&
         screenPosition.y <= max.y;
}

} // namespace Kiv::Inputs
