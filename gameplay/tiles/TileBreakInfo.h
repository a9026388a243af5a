#pragma once
#include <glm/vec4.hpp>

namespace Gameplay {

// The look of a tile's break burst.
struct TileBreakInfo {
  // Start colour of the burst's particles (linear RGBA).
  glm::vec4 startColor{1.0f};
};

} // namespace Gameplay
