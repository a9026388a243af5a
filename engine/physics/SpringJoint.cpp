/*
 * Pulls two anchors together or pushes them apart with one impulse per step. Enabling registers
 * the joint with PhysicsWorld; each Apply then resolves both bodies, places the connected anchor
 * if that is still due, measures the stretch and applies opposite impulses. A returned value means
 * the joint broke in that call, and later calls do nothing.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {
using namespace PhysicsDetail;

void SpringJoint::OnEnable() { PhysicsWorld::Get().Register(*this); }
void SpringJoint::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void SpringJoint::SetConnectedBody(Rigidbody* body) {
  _connected = body;
  // Lets Apply tell a destroyed body from a joint that was tied to a world point all along.
  _hadConnected = body != nullptr;
  _anchorConfigured = false;
}

void SpringJoint::SetAnchor(const glm::vec3& anchor) {
  _anchor = anchor;
  _anchorConfigured = false;
}

void SpringJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  _autoConfigure = autoConfigure;
  _anchorConfigured = false;
}

Rigidbody* SpringJoint::OwnBody() {
  if (!_own) _own = GetGameObject().GetComponent<Rigidbody>();
  if (!_own && !_warnedNoBody) {
    Log::Warning("SpringJoint on {0} has no Rigidbody and does nothing", GetGameObject().Name());
    _warnedNoBody = true;
  }
  return _own.Get();
}

std::optional<float> SpringJoint::Apply(float dt) {
  if (_broken) return std::nullopt;
  Rigidbody* own = OwnBody();
  Rigidbody* other = _connected.Get();
  // A joint whose connected body was destroyed would otherwise spring towards a stale point.
  if (_hadConnected && !other) return Break(0.0f);
  if (!own || !own->_inWorld || (other && !other->_inWorld)) return std::nullopt;
  // Tested before the stretch, so a limit of 0 breaks even a joint at rest.
  if (_breakForce <= 0.0f) return Break(0.0f);

  btRigidBody& a = *own->_body;
  const btVector3 pA = PhysicsInternals::ObjectPose(*own) * ToBt(_anchor);
  if (!_anchorConfigured) {
    // Replaces a connected anchor set by hand before this step, unless automatic placement is off.
    if (_autoConfigure) _connectedAnchor = ToGlm(other ? PhysicsInternals::ObjectPose(*other).inverse() * pA : pA);
    _anchorConfigured = true;
  }
  const btVector3 pB = other ? PhysicsInternals::ObjectPose(*other) * ToBt(_connectedAnchor) : ToBt(_connectedAnchor);
  const btVector3 delta = pA - pB;
  const float distance = delta.length();
  float stretch = 0.0f;
  if (distance > _maxDistance)
    stretch = distance - _maxDistance;
  else if (distance < _minDistance)
    stretch = distance - _minDistance;
  // Between the two distances the damper rests too; nearly coincident anchors give no direction to
  // push along.
  if (stretch == 0.0f || distance < 1e-6f) return std::nullopt;

  const btVector3 n = delta / distance;
  const btVector3 rA = pA - a.getCenterOfMassPosition();
  btVector3 relative = a.getVelocityInLocalPoint(rA);
  btRigidBody* b = other ? other->_body.get() : nullptr;
  const btVector3 rB = b ? pB - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
  if (b) relative -= b->getVelocityInLocalPoint(rB);
  const float invA = a.getInvMass() * _massScale;
  const float invB = b ? b->getInvMass() * _connectedMassScale : 0.0f;
  if (invA + invB <= 0.0f) return std::nullopt;

  // Implicit spring-damper along the anchors' line: stable however stiff the spring.
  const float m = 1.0f / (invA + invB);
  const float soft = _damper + dt * _spring;
  // Uses the velocity at the end of the step, hence dt * _spring inside soft. With m 1, dt 0.02,
  // spring 10, damper 0.2, stretch 1 and no speed: soft 0.4, impulse -0.2 / 1.008, about -0.198,
  // so 9.9 N.
  const float impulse = -m * dt * (_spring * stretch + soft * n.dot(relative)) / (m + dt * soft);
  const float force = std::abs(impulse) / dt;
  if (force > _breakForce) return Break(force);
  a.activate(true);
  // Bullet multiplies by the real inverse mass, so scaling the impulse matches the scaled invA
  // above.
  a.applyImpulse(n * (impulse * _massScale), rA);
  if (b && _connectedMassScale > 0.0f) {
    b->activate(true);
    b->applyImpulse(n * (-impulse * _connectedMassScale), rB);
  }
  return std::nullopt;
}

float SpringJoint::Break(float force) {
  _broken = true;
  return force;
}

} // namespace Engine
