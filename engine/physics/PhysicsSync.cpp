/*
 * Brings the Bullet world up to date with changes that were queued instead of applied at once.
 * Sync drains the queues in a fixed order in which early stages feed later ones: new bodies claim
 * colliders, pending colliders become triggers, parts or statics, moved objects are placed, and
 * bodies marked dirty on the way are rebuilt last. Solid colliders under a body have no Bullet
 * object of their own; they lend their shapes to the body's. Detach goes the other way and takes
 * effect immediately, leaving a body that lost a part out of the world until its rebuild.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {
using namespace PhysicsDetail;

void PhysicsWorld::Sync() {
  if (!_needsSync) return;
  // Claimed colliders must be queued before the pending list is resolved, and rebuilding comes
  // last so that a body dirtied by several stages is rebuilt once.
  AddPendingBodies();
  ResolvePendingColliders();
  ApplyMovedBodies();
  ApplyMovedColliders();
  RebuildDirtyBodies();
  _needsSync = false;
}

void PhysicsWorld::AddPendingBodies() {
  for (Rigidbody* rb : _pendingBodies) {
    // Colliders already in the world under this body's hierarchy now belong to it.
    rb->GetGameObject().GetComponentsInChildren<Collider>(_scratch);
    for (Collider* c : _scratch)
      if (c->_state != Collider::State::Off && c->_body != rb && FindOwnerBody(*c) == rb) MakePending(*c);
    _scratch.clear();
    // Even a body without colliders is marked, because RebuildBody is what adds it to the world.
    MarkDirty(*rb);
  }
  _pendingBodies.clear();
}

void PhysicsWorld::ResolvePendingColliders() {
  for (Collider* c : _pendingColliders) Resolve(*c);
  _pendingColliders.clear();
}

void PhysicsWorld::Resolve(Collider& c) {
  // The caller clears the whole list afterwards, so just the index is reset here.
  c._pendingIndex = -1;
  RefreshShape(c);
  Rigidbody* owner = FindOwnerBody(c);
  c._body = owner;
  // A trigger keeps its own object even under a body, so it adds nothing to the body's shape or
  // inertia.
  if (c._isTrigger) {
    c._state = Collider::State::Trigger;
    AddOwnObject(c);
    _triggers.push_back(&c);
    if (owner) owner->_triggers.push_back(&c);
  } else if (owner) {
    c._state = Collider::State::Part;
    owner->_solids.push_back(&c);
    MarkDirty(*owner);
  } else {
    c._state = Collider::State::Static;
    AddOwnObject(c);
  }
}

void PhysicsWorld::ApplyMovedBodies() {
  for (Rigidbody* rb : _movedBodies) {
    rb->_movedQueued = false;
    const Transform& t = rb->GetTransform();
    rb->SetObjectPose(t.Position(), t.Rotation());
    // A body still waiting for its rebuild has no broadphase box to update; RebuildBody will add
    // it.
    if (!rb->_inWorld) continue;
    _world->updateSingleAabb(rb->_body.get());
    if (!rb->_isKinematic) rb->_body->activate(true);
  }
  _movedBodies.clear();
}

void PhysicsWorld::ApplyMovedColliders() {
  for (Collider* c : _movedColliders) {
    c->_movedIndex = -1;
    if (c->_state == Collider::State::Static || c->_state == Collider::State::Trigger) {
      // A new size needs a new shape; the old one goes only once Bullet no longer holds it.
      if (c->MakeShapeKey(c->GetTransform().LossyScale()) != c->_shapeKey) {
        RemoveOwnObject(*c);
        RefreshShape(*c);
        AddOwnObject(*c);
      } else {
        PlaceOwnObject(*c);
      }
    } else if (c->_state == Collider::State::Part) {
      // A part moved against its body, or the body's scale changed: rebuild the body's shape.
      const ShapeKey before = c->_shapeKey;
      const glm::vec3 position = c->_partPosition;
      const glm::quat rotation = c->_partRotation;
      // This overwrites the stored pose, hence the copies above. When body and part move together
      // the relative pose stays the same, rounding aside, and no rebuild is needed.
      ComputePartPose(*c);
      if (c->MakeShapeKey(c->GetTransform().LossyScale()) != before || c->_partPosition != position ||
          c->_partRotation != rotation)
        MarkDirty(*c->_body);
    }
  }
  _movedColliders.clear();
}

void PhysicsWorld::RebuildDirtyBodies() {
  for (size_t i = 0; i < _dirtyBodies.size(); ++i) {
    Rigidbody* rb = _dirtyBodies[i];
    rb->_dirtyQueued = false;
    if (rb->_registered) RebuildBody(*rb);
  }
  _dirtyBodies.clear();
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
  btRigidBody& body = *rb._body;
  if (rb._inWorld) _world->removeRigidBody(&body);
  const Transform& t = rb.GetTransform();
  // Read the pose before BuildBodyShape changes the offset that Position() and Rotation() depend
  // on. A newly registered body takes its transform's pose; others keep the simulated one.
  const glm::vec3 position = rb._needsPose ? t.Position() : rb.Position();
  const glm::quat rotation = rb._needsPose ? t.Rotation() : rb.Rotation();
  rb._needsPose = false;
  BuildBodyShape(rb);
  rb.UpdateMassProperties();
  rb.ApplyFactors();
  if (rb._isKinematic) {
    if (!rb._motion) rb._motion = std::make_unique<KinematicMotionState>();
    body.setMotionState(rb._motion.get());
    body.setActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMotionState(nullptr);
    // Bullet's setActivationState cannot leave DISABLE_DEACTIVATION, so a body that was kinematic
    // has to be forced.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  // Must follow the new offset and setMotionState, which copies the motion state's pose into the
  // body.
  rb.SetObjectPose(position, rotation);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(btVector3(0, 0, 0));
  body.setDamping(0, 0); // drag is applied with the engine's formula instead
  body.setSleepingThresholds(0.1f, 0.1f);
  body.setUserPointer(&rb);
  body.setUserIndex(kBodyObject);
  btVector3 center;
  btScalar radius = 0;
  // With a bounding radius of 0.4 both values below become 0.2: a step longer than 0.2 is swept
  // with a sphere of radius 0.2.
  body.getCollisionShape()->getBoundingSphere(center, radius);
  // Fast, small bodies sweep instead of tunnelling through tiles.
  body.setCcdMotionThreshold(radius * 0.5f);
  body.setCcdSweptSphereRadius(radius * 0.5f);
  _world->addRigidBody(&body);
  rb._inWorld = true;
  FollowBody(rb);
}

// No solids gives the shared empty shape, one gives that collider's own shape, and more give a
// compound. Children are added in _solids order because ColliderOf uses the child index to look up
// _solids.
void PhysicsWorld::BuildBodyShape(Rigidbody& rb) {
  for (Collider* c : rb._solids) {
    RefreshShape(*c);
    ComputePartPose(*c);
  }
  rb._offsetPosition = glm::vec3(0.0f);
  rb._offsetRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (rb._solids.size() > 1) {
    auto compound = std::make_unique<CompoundShape>(false, static_cast<int>(rb._solids.size()));
    for (Collider* c : rb._solids)
      compound->addChildShape(ToBt(c->_partPosition, c->_partRotation), c->_shape->Shape.get());
    // The body switches to the new shape before the move frees the old compound it may still point
    // to.
    rb._body->setCollisionShape(compound.get());
    rb._compound = std::move(compound);
    return;
  }
  btCollisionShape* shape = _empty.get();
  if (rb._solids.size() == 1) {
    // A single collider needs no compound: the body sits at the collider's centre.
    shape = rb._solids[0]->_shape->Shape.get();
    rb._offsetPosition = rb._solids[0]->_partPosition;
    rb._offsetRotation = rb._solids[0]->_partRotation;
  }
  rb._body->setCollisionShape(shape);
  rb._compound.reset();
}

// Expresses the collider's centre and rotation in the body's frame, removing rotation and position
// but not scale. A body at (10, 0, 0) turned 90 degrees about z with a part centred at (10, 2, 0)
// gives (2, 0, 0).
void PhysicsWorld::ComputePartPose(Collider& c) {
  const Transform& bodyT = c._body->GetTransform();
  const glm::quat inv = glm::inverse(bodyT.Rotation());
  const Transform& t = c.GetTransform();
  c._partPosition = inv * (t.TransformPoint(c.Center()) - bodyT.Position());
  c._partRotation = inv * t.Rotation();
}

void PhysicsWorld::Detach(Collider& c) {
  switch (c._state) {
  case Collider::State::Off:
    return;
  case Collider::State::Pending:
    UnqueuePending(c);
    break;
  case Collider::State::Static:
    RemoveOwnObject(c);
    break;
  case Collider::State::Trigger:
    RemoveOwnObject(c);
    std::erase(_triggers, &c);
    if (c._body) std::erase(c._body->_triggers, &c);
    break;
  case Collider::State::Part: {
    Rigidbody& rb = *c._body;
    std::erase(rb._solids, &c);
    // Out of the world until rebuilt, so Bullet never sees a shape that is being released.
    if (rb._inWorld) {
      // Neighbours are woken while the body is still in place, or those resting on it could stay
      // asleep in mid-air.
      WakeBodiesNear(*rb._body);
      _world->removeRigidBody(rb._body.get());
      rb._inWorld = false;
    }
    rb._body->setCollisionShape(_empty.get());
    MarkDirty(rb);
    break;
  }
  }
  // Cleared last, since the cases above still need the owner.
  c._body = nullptr;
  c._state = Collider::State::Off;
}

} // namespace Engine
