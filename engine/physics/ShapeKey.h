#pragma once
#include <cstdint>

namespace Engine {

enum class ShapeKind : uint8_t { None, Box, Sphere, Capsule };

// World-scaled dimensions of a primitive: Box half extents (A, B, C); Sphere radius A;
// Capsule radius A and half the distance between its end spheres B, along Axis (0, 1, 2).
struct ShapeKey {
  ShapeKind Kind = ShapeKind::None;
  uint8_t Axis = 1;
  float A = 0.0f, B = 0.0f, C = 0.0f;

  bool operator==(const ShapeKey&) const = default;
};

} // namespace Engine
