#pragma once
#include <glm/vec2.hpp>

namespace Engine {

// Where content sits inside a rectangle, as a fraction from the left and from the bottom.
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

inline glm::vec2 AnchorFraction(TextAnchor anchor) {
  const int i = int(anchor);
  return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Minimum, preferred and flexible sizes of a layout element, per axis.
struct LayoutSizes {
  glm::vec2 Min{0.0f};
  glm::vec2 Preferred{0.0f};
  glm::vec2 Flexible{0.0f};
};

} // namespace Engine
