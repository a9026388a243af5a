#pragma once
// Internal to engine/physics: how Bullet objects point back at components.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ShapeCache.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Collider;
class Rigidbody;

namespace PhysicsDetail {
// Bullet's objects under names the public headers can declare without Bullet.
class Body final : public btRigidBody {
public:
  using btRigidBody::btRigidBody;
};
class CompoundShape final : public btCompoundShape {
public:
  using btCompoundShape::btCompoundShape;
};
class CollisionObject final : public btCollisionObject {};

// btCollisionObject user index: what its user pointer is.
constexpr int kColliderObject = 1; // a Collider's own object (static or trigger)
constexpr int kBodyObject = 2;     // a Rigidbody's btRigidBody

inline Rigidbody* BodyOf(const btCollisionObject& obj) {
  return obj.getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(obj.getUserPointer()) : nullptr;
}
inline Collider* OwnColliderOf(const btCollisionObject& obj) {
  return obj.getUserIndex() == kColliderObject ? static_cast<Collider*>(obj.getUserPointer()) : nullptr;
}
} // namespace PhysicsDetail

// Read access to component internals for the world's query and trigger callbacks.
struct PhysicsInternals {
  static bool InWorld(const Collider& c) {
    return c._state == Collider::State::Static || c._state == Collider::State::Trigger ||
           c._state == Collider::State::Part;
  }
  static Rigidbody* Body(const Collider& c) { return c._body; }
  static const btCollisionObject* Object(const Collider& c) { return c._object.get(); }
  static btCollisionShape* Shape(const Collider& c) { return c._shape ? c._shape->Shape.get() : nullptr; }
  static const std::vector<Collider*>& Solids(const Rigidbody& rb) { return rb._solids; }
  // The body's centre of mass in its object's frame.
  static btTransform OffsetTransform(const Rigidbody& rb) {
    return PhysicsDetail::ToBt(rb._offsetPosition, rb._offsetRotation);
  }
  // The object's pose from the simulated centre-of-mass pose.
  static btTransform ObjectPose(const Rigidbody& rb) {
    return rb._body->getWorldTransform() * OffsetTransform(rb).inverse();
  }
};

// A kinematic body's target pose: Bullet moves the body there at the next step and derives
// the velocity that pushes dynamic bodies.
class KinematicMotionState final : public btMotionState {
public:
  btTransform Target = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = Target; }
  void setWorldTransform(const btTransform&) override {}
};

} // namespace Engine
