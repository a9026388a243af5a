#pragma once
#include "engine/core/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// How AddForce / AddTorque values are read: continuous (Force, Acceleration) act over the
/// step; instant (Impulse, VelocityChange) change the velocity at once. Force and Impulse are
/// divided by the mass (or the inertia, for torque).
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

/// Axes a body may not move along or turn about. FreezePositionZ | FreezeRotationX |
/// FreezeRotationY keeps a body in the z = 0 plane turning only about z.
enum class RigidbodyConstraints : uint8_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

/// Both sets of frozen axes.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
/// True when set holds every axis of flag.
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : uint8_t { Ignore, Collide };

/// Picks which colliders an overlap query may report, before their shapes are tested: what
/// it turns away costs no exact test and takes no place in the results.
class IQueryFilter {
public:
  virtual bool Accepts(const Collider& collider) = 0;

protected:
  ~IQueryFilter() = default;
};

/// What a ray hit.
struct RaycastHit {
  glm::vec3 Point{0.0f};                ///< world, metres
  glm::vec3 Normal{0.0f};               ///< the surface's unit normal at Point
  float Distance = 0.0f;                ///< metres from the ray's origin
  Engine::Collider* Collider = nullptr; ///< the collider hit

  /// The collider's rigidbody, or null for a static collider.
  Engine::Rigidbody* Rigidbody() const;
  /// The rigidbody's transform when there is one, otherwise the collider's.
  Engine::Transform& Transform() const;
};

} // namespace Engine
