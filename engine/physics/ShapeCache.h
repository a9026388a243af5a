#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

class btCollisionShape;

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

// Shared Bullet shapes, one per distinct size: a tile grid of equal boxes holds one shape.
// A few shapes nobody uses any more are kept, so pooled objects that come back with the same
// sizes find theirs without allocating.
class ShapeCache {
public:
  ShapeCache();
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  btCollisionShape* Acquire(const ShapeKey& key);
  void Release(const ShapeKey& key);
  // Shapes in use.
  size_t Count() const { return _shapes.size() - static_cast<size_t>(_unused); }
  static constexpr int MaxUnused = 64;

private:
  struct Hash {
    size_t operator()(const ShapeKey& k) const noexcept;
  };
  struct Entry {
    std::unique_ptr<btCollisionShape> Shape;
    int Refs = 0;
  };
  std::unordered_map<ShapeKey, Entry, Hash> _shapes;
  int _unused = 0;
};

} // namespace Engine
