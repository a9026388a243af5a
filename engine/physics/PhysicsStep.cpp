/*
 * Advances the simulation by one step and carries the results back to the game. Forces, joints and
 * requested moves are fed to Bullet first, Bullet then steps once, and the new poses are written
 * to the transforms. Joint breaks are announced only after that, and triggers are tested last,
 * against the poses the step produced. Bodies hold their input in _input until ApplyForces uses or
 * discards it.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <glm/gtx/norm.hpp>

namespace Engine {
using namespace PhysicsDetail;

namespace {
// Returning true makes the cache delete the pair, so the filter's answer is inverted.
struct StalePairRemover final : btOverlapCallback {
  const btOverlapFilterCallback* Filter;
  bool processOverlap(btBroadphasePair& pair) override {
    return !Filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
  }
};

bool TriggerPairAllowed(const Collider& trigger, const Collider& other) {
  if (&trigger == &other || !PhysicsInternals::InWorld(other)) return false;
  // Parts of one body never trigger each other; two static colliders never meet.
  Rigidbody* body = PhysicsInternals::Body(trigger);
  Rigidbody* otherBody = PhysicsInternals::Body(other);
  // A trigger on a body refuses that same body; one without a body refuses others without one. A
  // static trigger and a moving body therefore pass.
  if (body ? body == otherBody : !otherBody) return false;
  return Layers::Collides(trigger.GetGameObject().Layer(), other.GetGameObject().Layer());
}

// Gathers what one trigger overlaps in this step.
struct TriggerCollector final : btCollisionWorld::ContactResultCallback {
  Collider& Trigger;
  TriggerTracker& Tracker;
  // Skips repeats while one collider's contact points arrive in a row. Contacts in the order A, A,
  // B, A still reach Found as A, B, A, so it can get a pair twice.
  const Collider* Last = nullptr;
  TriggerCollector(Collider& trigger, TriggerTracker& tracker) : Trigger(trigger), Tracker(tracker) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& obj = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (Collider* c = OwnColliderOf(obj)) return TriggerPairAllowed(Trigger, *c);
    Rigidbody* rb = BodyOf(obj);
    // Layers are not checked yet, since parts of a body may differ; addSingleResult checks the
    // part that was touched.
    return rb && rb != PhysicsInternals::Body(Trigger);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() >= -PhysicsWorld::TouchTolerance) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == PhysicsInternals::Object(Trigger) ? w1 : w0;
    Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), other->m_index);
    if (c && c != Last && TriggerPairAllowed(Trigger, *c)) Tracker.Found(Trigger, *c);
    Last = c;
    return 0;
  }
};

} // namespace

// The order matters: Sync brings in queued changes before anything reads the bodies, velocities
// and targets must be set before Bullet steps, and WriteBack must move the bodies' triggers before
// UpdateTriggers tests them.
void PhysicsWorld::Step(float dt) {
  if (dt <= 0.0f) return;
  Sync();
  DropStalePairs();
  ApplyForces(dt);
  ApplyJoints(dt);
  ApplyMoves();
  // Zero substeps makes Bullet take a single step of exactly dt, without splitting or
  // interpolating it.
  _world->stepSimulation(dt, 0, dt);
  WriteBack();
  FireJointBreaks();
  UpdateTriggers();
}

void PhysicsWorld::DropStalePairs() {
  // Walking the pair cache is costly, so it happens only after the matrix has changed.
  if (_matrixVersion == Layers::MatrixVersion()) return;
  _matrixVersion = Layers::MatrixVersion();
  StalePairRemover remover;
  remover.Filter = _filter.get();
  _broadphase->getOverlappingPairCache()->processAllOverlappingPairs(&remover, _dispatcher.get());
}

void PhysicsWorld::ApplyForces(float dt) {
  for (Rigidbody* rb : _bodies) {
    Rigidbody::Input& in = rb->_input;
    btRigidBody& body = *rb->_body;
    // Input to a kinematic body or one outside the world is thrown away, not saved up. A sleeping
    // body without input is passed over, so gravity does not build up speed in it.
    if (!rb->_inWorld || rb->_isKinematic || (!in.Any && !body.isActive())) {
      in = {};
      continue;
    }
    if (in.Any) body.activate(true);
    const float invMass = 1.0f / rb->_mass;
    glm::vec3 v = ToGlm(body.getLinearVelocity());
    const glm::vec3 gravity = rb->_useGravity ? _gravity : glm::vec3(0.0f);
    // Force and acceleration act over dt, impulse and velocity change at once. With mass 2 and dt
    // 0.02, a force of 10 adds 0.1 m/s and an impulse of 10 adds 5 m/s.
    v += (in.Force * invMass + in.Acceleration + gravity) * dt + in.Impulse * invMass + in.VelocityChange;
    // Dividing keeps strong drag stable: drag 100 at dt 0.02 leaves a third of the speed, where
    // multiplying by 1 - drag * dt would reverse it.
    v *= 1.0f / (1.0f + rb->_drag * dt);
    const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
    glm::vec3 w = ToGlm(body.getAngularVelocity());
    w += ToGlm(invInertia * ToBt(in.Torque * dt + in.AngularImpulse));
    w += in.AngularAcceleration * dt + in.AngularVelocityChange;
    w *= 1.0f / (1.0f + rb->_angularDrag * dt);
    const float maxW = rb->_maxAngularVelocity;
    if (glm::length2(w) > maxW * maxW) w = glm::normalize(w) * maxW;
    // The factors scale each axis, so an axis with factor 0 stays still whatever was added above.
    body.setLinearVelocity(ToBt(v) * body.getLinearFactor());
    body.setAngularVelocity(ToBt(w) * body.getAngularFactor());
    in = {};
  }
}

void PhysicsWorld::ApplyJoints(float dt) {
  for (size_t i = 0; i < _joints.size(); ++i) {
    SpringJoint* j = _joints[i];
    if (auto broke = j->Apply(dt)) {
      // Joint and force share an index in the two lists. FireJointBreaks handles them after the
      // step, so no joint is destroyed inside this loop.
      _brokenJoints.push_back(j);
      _breakForces.push_back(*broke);
    }
  }
}

void PhysicsWorld::ApplyMoves() {
  for (Rigidbody* rb : _bodies) {
    if (!rb->_hasMovePosition && !rb->_hasMoveRotation) continue;
    // Whichever half was not requested is filled from the current pose, so a move alone keeps the
    // rotation.
    const glm::vec3 position = rb->_hasMovePosition ? rb->_movePosition : rb->Position();
    const glm::quat rotation = rb->_hasMoveRotation ? rb->_moveRotation : rb->Rotation();
    rb->_hasMovePosition = rb->_hasMoveRotation = false;
    // Makes WriteBack update the transform even for a kinematic body, which it would otherwise
    // pass over.
    rb->_wroteThisStep = true;
    if (rb->_isKinematic && rb->_inWorld) {
      // Bullet sweeps the body to its target and derives the velocity that pushes others.
      rb->_motion->Target = ToBt(position, rotation) * PhysicsInternals::OffsetTransform(*rb);
      continue;
    }
    rb->SetObjectPose(position, rotation);
    // Awake, it gets its new box in the step's own box pass, which comes next.
    if (rb->_inWorld) rb->_body->activate(true);
  }
}

void PhysicsWorld::WriteBack() {
  _writingBack = true;
  for (Rigidbody* rb : _bodies) {
    const bool wrote = rb->_wroteThisStep;
    // Cleared before the skip below, so the mark never carries over into the next step.
    rb->_wroteThisStep = false;
    if (!rb->_inWorld || !(wrote || (!rb->_isKinematic && rb->_body->isActive()))) continue;
    Transform& t = rb->GetTransform();
    t.SetPositionAndRotation(rb->Position(), rb->Rotation());
    // Read back at once: a clean transform reports the next outside change (a teleport).
    (void)t.LocalToWorldMatrix();
    FollowBody(*rb);
  }
  _writingBack = false;
}

// Refreshes the body's box at once, so queries made after the step find it at its new pose.
// Triggers have Bullet objects of their own and must be placed separately; solids move with the
// body, and only their transforms are read back to leave them clean.
void PhysicsWorld::FollowBody(Rigidbody& rb) {
  _world->updateSingleAabb(rb._body.get());
  for (Collider* c : rb._triggers) PlaceOwnObject(*c);
  for (Collider* c : rb._solids) (void)c->GetTransform().LocalToWorldMatrix();
}

void PhysicsWorld::FireJointBreaks() {
  // Index loop: handlers may break or disable other joints.
  for (size_t i = 0; i < _brokenJoints.size(); ++i) {
    SpringJoint* j = _brokenJoints[i];
    if (!j) continue;
    j->OnJointBreak.Raise(_breakForces[i]);
    GameObject::DestroyComponent(j);
  }
  // Matched by index, so both lists are emptied together.
  _brokenJoints.clear();
  _breakForces.clear();
}

// Tests each trigger against the world and passes the overlaps to the tracker, which must get them
// between BeginStep and EndStep.
void PhysicsWorld::UpdateTriggers() {
  _tracker.BeginStep();
  for (size_t i = 0; i < _triggers.size(); ++i) {
    Collider& trigger = *_triggers[i];
    TriggerCollector collector(trigger, _tracker);
    _world->contactTest(trigger._object.get(), collector);
  }
  _tracker.EndStep();
}

} // namespace Engine
