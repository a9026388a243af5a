#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeKey.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace Engine {

class Rigidbody;
namespace PhysicsDetail {
class CollisionObject;
struct CachedShape;
} // namespace PhysicsDetail

/// Base of the box, sphere and capsule colliders. A collider joins the nearest enabled
/// Rigidbody on its object or a parent; without one it is static, and follows its transform
/// when something moves it. Triggers report OnTriggerEnter / Stay / Exit instead of colliding.
class Collider : public Component {
public:
  /// Not a trigger, centred on its object.
  Collider();
  /// Leaves the world.
  ~Collider() override;

  /// True for a trigger: it reports contacts instead of colliding.
  bool IsTrigger() const { return _isTrigger; }
  /// Makes the collider a trigger or a solid.
  void SetIsTrigger(bool trigger);
  /// Offset of the shape in the object's local space, metres (scaled with it).
  const glm::vec3& Center() const { return _center; }
  /// Offset of the shape in the object's local space, metres.
  void SetCenter(const glm::vec3& center);

  /// The rigidbody this collider moves with, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  /// The world-space box around the shape at its transform's current pose.
  Bounds GetBounds() const;
  /// The shape's centre in world space, metres.
  glm::vec3 WorldCenter() const;

  /// Joins the world at the next step.
  void OnEnable() override;
  /// Leaves the world; touching triggers report OnTriggerExit.
  void OnDisable() override;

protected:
  /// The shape at the given world scale.
  virtual ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const = 0;
  /// Call after a size change.
  void ShapeChanged();

private:
  friend class PhysicsWorld;
  friend struct PhysicsInternals;
  friend class TriggerTracker;
  enum class State : uint8_t { Off, Pending, Static, Trigger, Part };

  glm::vec3 _center{0.0f};
  bool _isTrigger = false;
  State _state = State::Off;
  Rigidbody* _body = nullptr;
  std::unique_ptr<PhysicsDetail::CollisionObject> _object; // own Bullet object when static or a trigger
  PhysicsDetail::CachedShape* _shape = nullptr;
  ShapeKey _shapeKey;
  glm::vec3 _partPosition{0.0f}; // pose relative to the body, as a part of it
  glm::quat _partRotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t _id;
  int _pendingIndex = -1;
  int _movedIndex = -1;
};

} // namespace Engine
