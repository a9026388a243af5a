#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/BulletMemory.h"
#include "engine/physics/detail/ContactSolver.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/PhysicsObjects.h"

#include <algorithm>
#include <new>

namespace Engine {
using namespace PhysicsDetail;

namespace {
int LayerOf(const btCollisionObject& obj) {
  if (Rigidbody* rb = BodyOf(obj)) return rb->GetGameObject().Layer();
  if (Collider* c = OwnColliderOf(obj)) return c->GetGameObject().Layer();
  return -1;
}

// Which solid pairs Bullet may consider: triggers are tracked apart, static and kinematic
// bodies never respond to each other, and the layer matrix has the last word.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a.hasContactResponse() || !b.hasContactResponse()) return false;
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return false;
    return Layers::Collides(LayerOf(a), LayerOf(b));
  }
};

constexpr size_t ReservedFightBodies = 256;

template <typename T> void EraseValue(std::vector<T*>& v, T* value) { std::erase(v, value); }
} // namespace

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().Part<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
  InstallBulletAllocator();
  // Broadphase blocks for a fight's bodies coming and going on top of the cave.
  ReserveBulletBlocks(sizeof(btDbvtProxy), ReservedFightBodies);
  ReserveBulletBlocks(sizeof(btDbvtNode), 2 * ReservedFightBodies);
  _config = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<ContactSolver>();
  _world = std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
  _world->setGravity(btVector3(0, 0, 0)); // gravity is integrated per body, with drag
  _world->setForceUpdateAllAabbs(false);  // statics keep their boxes until moved
  _filter = std::make_unique<PairFilter>();
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  _empty = std::make_unique<btEmptyShape>();
  // Room for a deeply dug cave's walls and tiles, so the world's object list never grows in play.
  constexpr int reservedObjects = 8192;
  _world->getCollisionObjectArray().reserve(reservedObjects);
  _tracker.Reserve(256);
  _brokenJoints.reserve(16);
  _breakForces.reserve(16);
  _matrixVersion = Layers::MatrixVersion();
}

PhysicsWorld::~PhysicsWorld() = default;

btCollisionShape* PhysicsWorld::EmptyShape() { return Get()._empty.get(); }

void PhysicsWorld::InstallPhase() {
  FramePhase* step = FrameLoop::Current().Find(TypeKeyOf<Phases::PhysicsStep>());
  if (!step) {
    Log::Error("The frame loop has no PhysicsStep phase; physics will not step");
    return;
  }
  const TypeKey mine = TypeKeyOf<Phases::PhysicsSimulation>();
  for (const FramePhase& sub : step->SubPhases)
    if (sub.Type == mine) return;
  step->SubPhases.push_back(
      FramePhase::Make<Phases::PhysicsSimulation>([] { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); }));
}

int PhysicsWorld::ObjectCount() const { return _world->getNumCollisionObjects(); }

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) {
  if (!obj) return nullptr;
  if (Collider* c = OwnColliderOf(*obj)) return c;
  Rigidbody* rb = BodyOf(*obj);
  if (!rb) return nullptr;
  const auto& solids = rb->_solids;
  if (obj->getCollisionShape() == rb->_compound.get())
    return childIndex >= 0 && childIndex < static_cast<int>(solids.size()) ? solids[childIndex] : nullptr;
  return solids.size() == 1 && PhysicsInternals::Shape(*solids[0]) == obj->getCollisionShape() ? solids[0] : nullptr;
}

void PhysicsWorld::Register(Collider& c) {
  InstallPhase();
  c.GetTransform().AddListener(this);
  const int layer = c.GetGameObject().Layer();
  if (!Layers::IsValid(layer))
    Log::Error("Layer {0} of {1} is outside 0..31; its collider touches nothing", layer, c.GetGameObject().Name());
  MakePending(c);
}

void PhysicsWorld::Unregister(Collider& c) {
  Rigidbody* body = c._body;
  UnqueueMoved(c);
  Detach(c);
  ReleaseShape(c);
  _tracker.Remove(c, body);
  ReleaseListener(c.GetTransform());
}

void PhysicsWorld::Changed(Collider& c) {
  if (c._state != Collider::State::Off) MakePending(c);
}

void PhysicsWorld::Register(Rigidbody& rb) {
  InstallPhase();
  Transform& t = rb.GetTransform();
  t.AddListener(this);
  rb._registered = true;
  rb._needsPose = true;
  rb.SetObjectPose(t.Position(), t.Rotation());
  // An enabled body starts at rest: a pooled pick-up must not keep its last flight.
  rb._body->setLinearVelocity(btVector3(0, 0, 0));
  rb._body->setAngularVelocity(btVector3(0, 0, 0));
  _bodies.push_back(&rb);
  _pendingBodies.push_back(&rb);
  _needsSync = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  rb._registered = false;
  if (rb._inWorld) {
    WakeBodiesNear(*rb._body);
    _world->removeRigidBody(rb._body.get());
    rb._inWorld = false;
  }
  // Its colliders stay enabled: they find another body or become static at the next sync.
  _scratch.assign(rb._solids.begin(), rb._solids.end());
  _scratch.insert(_scratch.end(), rb._triggers.begin(), rb._triggers.end());
  for (Collider* c : _scratch) MakePending(*c);
  _scratch.clear();
  rb._body->setCollisionShape(_empty.get());
  rb._compound.reset();
  EraseValue(_bodies, &rb);
  EraseValue(_pendingBodies, &rb);
  if (rb._dirtyQueued) EraseValue(_dirtyBodies, &rb);
  if (rb._movedQueued) EraseValue(_movedBodies, &rb);
  rb._dirtyQueued = rb._movedQueued = false;
  ReleaseListener(rb.GetTransform());
}

// A transform with nothing of its object left in the world stops reporting its moves, so a
// pooled or query-only collider costs its flight nothing.
void PhysicsWorld::ReleaseListener(Transform& t) {
  if (!t.HasListener(this)) return;
  for (const auto& comp : t.GetGameObject().Components()) {
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_state != Collider::State::Off) return;
    if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_registered) return;
  }
  t.RemoveListener(this);
}

void PhysicsWorld::Changed(Rigidbody& rb) {
  if (rb._registered) MarkDirty(rb);
}

void PhysicsWorld::Register(SpringJoint& j) {
  InstallPhase();
  _joints.push_back(&j);
}

void PhysicsWorld::Unregister(SpringJoint& j) {
  EraseValue(_joints, &j);
  // Raising break events may disable joints; keep the list's indices stable.
  std::replace(_brokenJoints.begin(), _brokenJoints.end(), &j, static_cast<SpringJoint*>(nullptr));
}

void PhysicsWorld::OnTransformChanged(Transform& t) {
  if (_writingBack) return;
  const auto& components = t.GetGameObject().Components();
  for (const auto& comp : components) {
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_state != Collider::State::Off)
      QueueMoved(*c);
    else if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_registered)
      MarkMoved(*rb);
  }
}

} // namespace Engine
