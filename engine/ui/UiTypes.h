#pragma once
#include <glm/vec2.hpp>

namespace Engine {

/// Where content sits inside a rectangle, as a fraction from the left and from the bottom.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The anchor as fractions: x from the left, y from the bottom (0, 0.5 or 1).
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
  const int i = int(anchor);
  return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

/// Space kept free inside each edge of a rectangle, in canvas units.
struct Padding {
  float left = 0.0f;   ///< canvas units
  float right = 0.0f;  ///< canvas units
  float top = 0.0f;    ///< canvas units
  float bottom = 0.0f; ///< canvas units
};

/// Minimum, preferred and flexible sizes of a layout element, per axis.
struct LayoutSizes {
  glm::vec2 Min{0.0f};       ///< canvas units never shrunk below
  glm::vec2 Preferred{0.0f}; ///< canvas units asked for
  glm::vec2 Flexible{0.0f};  ///< relative share of spare space; 0 takes none
};

} // namespace Engine
