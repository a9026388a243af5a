#pragma once
#include <cstdint>

namespace Engine {

/// Which primitive a ShapeKey describes.
enum class ShapeKind : uint8_t { None, Box, Sphere, Capsule };

/// World-scaled dimensions of a primitive, in metres: Box half extents (A, B, C); Sphere radius A;
/// Capsule radius A and half the distance between its end spheres B, along Axis (0, 1, 2).
/// Equal keys share one cached shape.
struct ShapeKey {
  ShapeKind Kind = ShapeKind::None;   ///< the primitive
  uint8_t Axis = 1;                   ///< a capsule's axis: 0 x, 1 y, 2 z
  float A = 0.0f, B = 0.0f, C = 0.0f; ///< metres, as the kind reads them

  /// Same kind, axis and dimensions.
  bool operator==(const ShapeKey&) const = default;
};

} // namespace Engine
