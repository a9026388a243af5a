#pragma once
#include "engine/physics/ShapeKey.h"

#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace Engine {

namespace PhysicsDetail {
// One shared shape and how many colliders use it; it stays where it is while cached.
struct CachedShape {
  std::unique_ptr<btCollisionShape> Shape;
  int Refs = 0;
};
} // namespace PhysicsDetail

// Shared Bullet shapes, one per distinct size: a tile grid of equal boxes holds one shape.
// A few shapes nobody uses any more are kept, so pooled objects that come back with the same
// sizes find theirs without allocating.
class ShapeCache {
public:
  ShapeCache();
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  PhysicsDetail::CachedShape* Acquire(const ShapeKey& key);
  void Release(const ShapeKey& key);
  // Shapes in use.
  size_t Count() const { return _shapes.size() - static_cast<size_t>(_unused); }
  static constexpr int MaxUnused = 64;

private:
  struct Hash {
    size_t operator()(const ShapeKey& k) const noexcept;
  };
  std::unordered_map<ShapeKey, PhysicsDetail::CachedShape, Hash> _shapes;
  int _unused = 0;
};

} // namespace Engine
