#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace Engine {

/// One point of a camera-facing strip, as lines and trails hand them to the renderer.
struct RibbonPoint {
  glm::vec3 Position{0.0f}; ///< world, metres
  float Width = 0.1f;       ///< full width across the strip, metres
  Color Tint{1.0f};         ///< multiplies the material's colour
  float U = 0.0f;           ///< 0 at the start of the strip, 1 at its end
};

} // namespace Engine
