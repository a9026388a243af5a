/*
 * Builds Bullet primitives from ShapeKeys and shares them by reference count. Each Acquire needs
 * one Release with the same key; _unused tracks the entries left at zero references, which stay in
 * the map for reuse up to MaxUnused.
 */
#include "engine/physics/detail/ShapeCache.h"

#include <algorithm>
#include <bit>
#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {
// Bullet keeps a box's margin inside its extents; small boxes need a smaller one.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeBox(const ShapeKey& k) {
  auto box = std::make_unique<btBoxShape>(btVector3(k.A, k.B, k.C));
  // A smallest half extent of 0.5 keeps 0.04; 0.05 gets 0.01.
  box->setMargin(std::min(kBoxMargin, std::min({k.A, k.B, k.C}) * 0.2f));
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ShapeKey& k) {
  // Bullet's capsule height leaves out the caps, so it is twice B.
  const float length = 2.0f * k.B;
  if (k.Axis == 0) return std::make_unique<btCapsuleShapeX>(k.A, length);
  if (k.Axis == 2) return std::make_unique<btCapsuleShapeZ>(k.A, length);
  return std::make_unique<btCapsuleShape>(k.A, length);
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& k) {
  switch (k.Kind) {
  case ShapeKind::Box:
    return MakeBox(k);
  case ShapeKind::Sphere:
    return std::make_unique<btSphereShape>(k.A);
  case ShapeKind::Capsule:
    return MakeCapsule(k);
  case ShapeKind::None:
    break;
  }
  return std::make_unique<btEmptyShape>();
}
} // namespace

ShapeCache::ShapeCache() = default;
ShapeCache::~ShapeCache() = default;

size_t ShapeCache::Hash::operator()(const ShapeKey& k) const noexcept {
  size_t h = static_cast<size_t>(k.Kind) * 31u + k.Axis;
  // Hashes exact bits: sizes that differ by a rounding error get separate shapes.
  for (float f : {k.A, k.B, k.C}) h = h * 1000003u ^ std::bit_cast<uint32_t>(f);
  return h;
}

PhysicsDetail::CachedShape* ShapeCache::Acquire(const ShapeKey& key) {
  PhysicsDetail::CachedShape& e = _shapes[key];
  // A new entry was never counted as unused, so only a revived one lowers the count.
  if (!e.Shape)
    e.Shape = MakeShape(key);
  else if (e.Refs == 0)
    --_unused;
  ++e.Refs;
  return &e;
}

void ShapeCache::Release(const ShapeKey& key) {
  // Looks up with find because operator[] would add an empty entry for an unknown key.
  auto it = _shapes.find(key);
  if (it == _shapes.end()) return;
  if (--it->second.Refs > 0) return;
  it->second.Refs = 0;
  if (_unused < MaxUnused)
    ++_unused;
  else
    _shapes.erase(it);
}

} // namespace Engine
