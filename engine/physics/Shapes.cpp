/*
 * Turns the sizes set on box, sphere and capsule colliders, together with the object's scale, into
 * the ShapeKey that picks a shared shape. The setters just store the value and call ShapeChanged;
 * the scaling happens in MakeShapeKey, from whatever is stored by then.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Degenerate sizes would make Bullet shapes without volume.
constexpr float kMinDimension = 1e-4f;

float Dim(float v) { return std::max(std::fabs(v), kMinDimension); }
} // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
  _size = size;
  ShapeChanged();
}

ShapeKey BoxCollider::MakeShapeKey(const glm::vec3& s) const {
  return {ShapeKind::Box, 1, Dim(_size.x * s.x * 0.5f), Dim(_size.y * s.y * 0.5f), Dim(_size.z * s.z * 0.5f)};
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

ShapeKey SphereCollider::MakeShapeKey(const glm::vec3& s) const {
  // A sphere can't stretch, so the largest axis wins: radius 0.5 under scale (1, -3, 2) gives 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return {ShapeKind::Sphere, 1, Dim(_radius * scale), 0.0f, 0.0f};
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
  _direction = axis;
  ShapeChanged();
}

ShapeKey CapsuleCollider::MakeShapeKey(const glm::vec3& s) const {
  const int axis = static_cast<int>(_direction);
  const glm::vec3 a = glm::abs(s);
  const float along = a[axis];
  const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  // Needed before the half length, which is half the full height less one cap: height 2 and radius
  // 0.5 at scale 1 leave 0.5.
  const float radius = Dim(_radius * across);
  // A capsule shorter than its two caps is a sphere.
  const float half = std::max(std::fabs(_height * along) * 0.5f - radius, 0.0f);
  return {ShapeKind::Capsule, static_cast<uint8_t>(axis), radius, half, 0.0f};
}

} // namespace Engine
