/*
 * Adapts a Bullet rigid body to the engine's component. Mass, kind, constraints and velocities are
 * written to the Bullet body at once, while forces, torques and moves are stored for the next
 * step. Enabling and disabling go through PhysicsWorld, whose rebuild calls UpdateMassProperties,
 * ApplyFactors and SetObjectPose again once the body's shape is known. Poses pass through an
 * offset, because Bullet tracks the centre of mass and callers see the object's origin.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
using namespace PhysicsDetail;

namespace {
// Bullet treats a zero mass as static.
constexpr float kMinMass = 1e-7f;

// True means frozen and yields 0, so freezing z alone gives (1, 1, 0).
btVector3 FreeAxes(bool x, bool y, bool z) { return btVector3(x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f); }
} // namespace

Rigidbody::Rigidbody() {
  // Starts with the shared empty shape and no inertia; the colliders' shape arrives when the world
  // rebuilds the body.
  btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, PhysicsWorld::EmptyShape(), btVector3(0, 0, 0));
  _body = std::make_unique<Body>(info);
  // Room for a body's usual colliders, so a pooled clone's first enable allocates nothing.
  _solids.reserve(4);
  _triggers.reserve(2);
}

Rigidbody::~Rigidbody() {
  // OnDisable may already have unregistered the body.
  if (_registered) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, kMinMass);
  // For a kinematic body the new mass is just remembered; it takes effect when the body turns
  // dynamic.
  UpdateMassProperties();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  UpdateMassProperties();
  // Kind changes need the body re-added to the world with its new flags.
  PhysicsWorld::Get().Changed(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  ApplyFactors();
}

void Rigidbody::UpdateMassProperties() {
  btVector3 inertia(0, 0, 0);
  btCollisionShape* shape = _body->getCollisionShape();
  // Bullet's empty shape cannot compute an inertia. Zero inertia makes Bullet use a zero inverse,
  // so torque does not turn a body without solids.
  if (!_isKinematic && shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE)
    shape->calculateLocalInertia(_mass, inertia);
  _body->setMassProps(_isKinematic ? 0.0f : _mass, inertia);
  // Bullet keeps a separate world-space inverse inertia, which setMassProps leaves stale.
  _body->updateInertiaTensor();
  // setMassProps marks massless bodies static; a kinematic body must stay kinematic.
  int flags =
      _body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  _body->setCollisionFlags(flags);
}

void Rigidbody::ApplyFactors() {
  using C = RigidbodyConstraints;
  const C c = _constraints;
  _body->setLinearFactor(
      FreeAxes(HasFlag(c, C::FreezePositionX), HasFlag(c, C::FreezePositionY), HasFlag(c, C::FreezePositionZ)));
  _body->setAngularFactor(
      FreeAxes(HasFlag(c, C::FreezeRotationX), HasFlag(c, C::FreezeRotationY), HasFlag(c, C::FreezeRotationZ)));
  // Drops motion already under way on axes just frozen: (3, 0, 2) with z frozen becomes (3, 0, 0).
  _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
  _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
  // A body that cannot turn has no gyroscopic torque for the solver to work out.
  const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  // HasFlag asks for all three rotation axes, so a body frozen about x and y alone keeps the
  // gyroscopic term.
  const int flags = _body->getFlags();
  _body->setFlags(HasFlag(c, C::FreezeRotation) ? flags & ~gyroscopic : flags | gyroscopic);
}

void Rigidbody::SetObjectPose(const glm::vec3& position, const glm::quat& rotation) {
  // The offset is applied in the object's frame: an unrotated object at (5, 0, 0) with offset (0,
  // 1, 0) puts the centre of mass at (5, 1, 0).
  const btTransform com = ToBt(position, rotation) * PhysicsInternals::OffsetTransform(*this);
  _body->setWorldTransform(com);
  // Bullet derives a kinematic body's velocity from the change since this transform, so setting
  // both keeps a teleport from looking like fast motion.
  _body->setInterpolationWorldTransform(com);
  if (_motion) _motion->Target = com;
}

// Reads the simulated pose, so a transform changed since the last sync does not show here yet.
glm::vec3 Rigidbody::Position() const { return ToGlm(PhysicsInternals::ObjectPose(*this).getOrigin()); }
glm::quat Rigidbody::Rotation() const { return ToGlm(PhysicsInternals::ObjectPose(*this).getRotation()); }
glm::vec3 Rigidbody::Velocity() const { return ToGlm(_body->getLinearVelocity()); }
glm::vec3 Rigidbody::AngularVelocity() const { return ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (_isKinematic) return;
  // The factor zeroes the frozen axes, so setting a velocity cannot get round the constraints.
  _body->setLinearVelocity(ToBt(velocity) * _body->getLinearFactor());
  _body->activate(true);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (_isKinematic) return;
  _body->setAngularVelocity(ToBt(velocity) * _body->getAngularFactor());
  _body->activate(true);
}

// Calls add up per mode until the step uses them: forces of 3 and 4 along x act as 7. Modes stay
// in separate sums because mass applies to some and not to others.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
  case ForceMode::Force:
    _input.Force += force;
    break;
  case ForceMode::Acceleration:
    _input.Acceleration += force;
    break;
  case ForceMode::Impulse:
    _input.Impulse += force;
    break;
  case ForceMode::VelocityChange:
    _input.VelocityChange += force;
    break;
  }
  _input.Any = true;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
  case ForceMode::Force:
    _input.Torque += torque;
    break;
  case ForceMode::Acceleration:
    _input.AngularAcceleration += torque;
    break;
  case ForceMode::Impulse:
    _input.AngularImpulse += torque;
    break;
  case ForceMode::VelocityChange:
    _input.AngularVelocityChange += torque;
    break;
  }
  _input.Any = true;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // Unlike forces, moves do not add up; the last call before the step wins.
  _movePosition = position;
  _hasMovePosition = true;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  // Normalizing keeps scaled input a pure rotation; glm turns a zero quaternion into the identity.
  _moveRotation = glm::normalize(rotation);
  _hasMoveRotation = true;
}

// A body outside the world does not count as sleeping, whatever state Bullet last left on it.
bool Rigidbody::IsSleeping() const { return _inWorld && _body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
  if (!_isKinematic) _body->activate(true);
}

} // namespace Engine
