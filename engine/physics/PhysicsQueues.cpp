#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

// Queues of pending work, and the Bullet objects of static and trigger colliders.
namespace Engine {
using namespace PhysicsDetail;

namespace {
// The collider's shape pose in world space (its centre offset scales with the object).
btTransform WorldPose(const Collider& c) {
  const Transform& t = c.GetTransform();
  return ToBt(t.TransformPoint(c.Center()), t.Rotation());
}

struct WakeCallback final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (BodyOf(*obj) && !obj->isStaticOrKinematicObject()) obj->activate(true);
    return true;
  }
};
} // namespace

void PhysicsWorld::MakePending(Collider& c) {
  // Made on the first enable rather than at the next sync, so a pooled collider that was
  // enabled once (prewarmed) never allocates when it is used in play.
  if (!c._object) c._object = std::make_unique<CollisionObject>();
  if (c._state == Collider::State::Pending) return;
  Detach(c);
  c._state = Collider::State::Pending;
  c._pendingIndex = static_cast<int>(_pendingColliders.size());
  _pendingColliders.push_back(&c);
  _needsSync = true;
}

void PhysicsWorld::UnqueuePending(Collider& c) {
  // Swap-remove by index: enabling and disabling thousands of tiles stays linear.
  const int i = c._pendingIndex;
  if (i < 0) return;
  Collider* last = _pendingColliders.back();
  _pendingColliders[i] = last;
  last->_pendingIndex = i;
  _pendingColliders.pop_back();
  c._pendingIndex = -1;
}

void PhysicsWorld::QueueMoved(Collider& c) {
  if (c._movedIndex >= 0) return;
  c._movedIndex = static_cast<int>(_movedColliders.size());
  _movedColliders.push_back(&c);
  _needsSync = true;
}

void PhysicsWorld::UnqueueMoved(Collider& c) {
  const int i = c._movedIndex;
  if (i < 0) return;
  Collider* last = _movedColliders.back();
  _movedColliders[i] = last;
  last->_movedIndex = i;
  _movedColliders.pop_back();
  c._movedIndex = -1;
}

void PhysicsWorld::MarkDirty(Rigidbody& rb) {
  if (!rb._registered || rb._dirtyQueued) return;
  _needsSync = true;
  rb._dirtyQueued = true;
  _dirtyBodies.push_back(&rb);
}

void PhysicsWorld::MarkMoved(Rigidbody& rb) {
  _needsSync = true;
  if (rb._movedQueued) return;
  rb._movedQueued = true;
  _movedBodies.push_back(&rb);
}

void PhysicsWorld::AddOwnObject(Collider& c) {
  if (!c._object) c._object = std::make_unique<CollisionObject>();
  btCollisionObject& obj = *c._object;
  obj.setCollisionShape(c._shape->Shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj.setCollisionFlags(flags);
  obj.setUserPointer(&c);
  obj.setUserIndex(kColliderObject);
  obj.setWorldTransform(WorldPose(c));
  // Asleep: Bullet's per-step box update skips it until it is moved.
  obj.forceActivationState(ISLAND_SLEEPING);
  _world->addCollisionObject(&obj);
}

void PhysicsWorld::RemoveOwnObject(Collider& c) {
  btCollisionObject& obj = *c._object;
  // Bodies resting on a removed tile must fall instead of sleeping in mid-air.
  if (!c._isTrigger) WakeBodiesNear(obj);
  _world->removeCollisionObject(&obj);
}

void PhysicsWorld::PlaceOwnObject(Collider& c) {
  btCollisionObject& obj = *c._object;
  if (!c._isTrigger) WakeBodiesNear(obj);
  obj.setWorldTransform(WorldPose(c));
  _world->updateSingleAabb(&obj);
  if (!c._isTrigger) WakeBodiesNear(obj);
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& obj) {
  if (_bodies.empty()) return;
  btVector3 min, max;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), min, max);
  const btVector3 margin(0.05f, 0.05f, 0.05f);
  WakeCallback wake;
  _broadphase->aabbTest(min - margin, max + margin, wake);
}

bool PhysicsWorld::RefreshShape(Collider& c) {
  const ShapeKey key = c.MakeShapeKey(c.GetTransform().LossyScale());
  if (c._shape && key == c._shapeKey) return false;
  CachedShape* shape = _shapes.Acquire(key);
  if (c._shape) _shapes.Release(c._shapeKey);
  c._shape = shape;
  c._shapeKey = key;
  return true;
}

void PhysicsWorld::ReleaseShape(Collider& c) {
  if (!c._shape) return;
  _shapes.Release(c._shapeKey);
  c._shape = nullptr;
}

Rigidbody* PhysicsWorld::FindOwnerBody(Collider& c) const {
  for (Transform* t = &c.GetTransform(); t; t = t->Parent())
    if (auto* rb = t->GetGameObject().GetComponent<Rigidbody>(); rb && rb->_registered) return rb;
  return nullptr;
}

} // namespace Engine
