#pragma once
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/ShapeCache.h"
#include "engine/physics/detail/TriggerTracker.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace Engine {
namespace PhysicsDetail {
class ContactSolver;
}

class Collider;
class Rigidbody;
class SpringJoint;

namespace Phases {
// Inside PhysicsStep: one simulation step with its trigger callbacks.
struct PhysicsSimulation {};
} // namespace Phases

// The physics world of the current runtime, which makes it on first use and destroys it after
// the scenes. It puts itself into the frame loop when the first physics component is enabled
// and steps once per fixed step. Components register themselves; their changes are applied
// in a batch at the next step or query.
class PhysicsWorld final : public ITransformListener {
public:
  static PhysicsWorld& Get();
  PhysicsWorld();
  ~PhysicsWorld();
  // Shapes closer than this count as touching, not overlapping.
  static constexpr float TouchTolerance = 1e-4f;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const glm::vec3& Gravity() const { return _gravity; }
  void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }

  // Forces and joints, the simulation, write-back to transforms, then trigger callbacks.
  void Step(float dt);
  // Brings enables, disables, teleports and moved statics into the world.
  void Sync();
  // Sizes Bullet's caches and the world's lists for this many colliders and moving bodies.
  void Reserve(int colliders, int bodies);
  // Adds the simulation sub-phase to the frame loop unless it is there already.
  static void InstallPhase();

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance, LayerMask mask,
               QueryTriggerInteraction triggers);
  int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results, float maxDistance,
                 LayerMask mask, QueryTriggerInteraction triggers);
  // What an overlap query reports.
  struct OverlapOptions {
    LayerMask Mask = AllLayers;
    QueryTriggerInteraction Triggers = QueryTriggerInteraction::Collide;
    IQueryFilter* Filter = nullptr;
  };
  int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, OverlapOptions options);
  int OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius, std::span<Collider*> results,
                     OverlapOptions options);
  int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                 std::span<Collider*> results, OverlapOptions options);

  // Counts, for tests and benchmarks.
  int ObjectCount() const;
  size_t ShapeCount() const { return _shapes.Count(); }
  size_t TriggerPairCount() const { return _tracker.PairCount(); }

  // Used by the physics components.
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Changed(Collider& c);
  void Register(Rigidbody& rb);
  void Unregister(Rigidbody& rb);
  void Changed(Rigidbody& rb);
  void Register(SpringJoint& j);
  void Unregister(SpringJoint& j);
  void ReleaseShape(Collider& c);
  void OnTransformChanged(Transform& t) override;

  // The collider behind a Bullet object (the child index picks a compound body's part).
  static Collider* ColliderOf(const btCollisionObject* obj, int childIndex);
  // Shape of a body without colliders.
  static btCollisionShape* EmptyShape();

private:
  // Sync steps.
  void AddPendingBodies();
  void ResolvePendingColliders();
  void ApplyMovedBodies();
  void ApplyMovedColliders();
  void RebuildDirtyBodies();
  void Resolve(Collider& c);
  void Detach(Collider& c);
  void MakePending(Collider& c);
  void QueueMoved(Collider& c);
  void UnqueueMoved(Collider& c);
  void UnqueuePending(Collider& c);
  void MarkDirty(Rigidbody& rb);
  void MarkMoved(Rigidbody& rb);
  void RebuildBody(Rigidbody& rb);
  void ComputePartPose(Collider& c);
  void WakeBodiesNear(const btCollisionObject& obj);
  void BuildBodyShape(Rigidbody& rb);
  void AddOwnObject(Collider& c);
  void RemoveOwnObject(Collider& c);
  void PlaceOwnObject(Collider& c);
  bool RefreshShape(Collider& c);
  Rigidbody* FindOwnerBody(Collider& c) const;
  void ReleaseListener(Transform& t);

  // Step phases.
  void DropStalePairs();
  void ApplyForces(float dt);
  void ApplyJoints(float dt);
  void ApplyMoves();
  void WriteBack();
  void FollowBody(Rigidbody& rb);
  void UpdateTriggers();
  void FireJointBreaks();

  bool ClampRay(const glm::vec3& origin, const glm::vec3& dir, float& maxDistance) const;
  int Overlap(btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation, std::span<Collider*> results,
              OverlapOptions options);

  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<PhysicsDetail::ContactSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::unique_ptr<btCollisionShape> _empty;
  ShapeCache _shapes;
  TriggerTracker _tracker;

  std::vector<Rigidbody*> _bodies;        // registered, in enable order
  std::vector<Rigidbody*> _pendingBodies; // registered since the last sync
  std::vector<Rigidbody*> _dirtyBodies;   // shape or kind to rebuild
  std::vector<Rigidbody*> _movedBodies;   // transform set from outside
  std::vector<Collider*> _pendingColliders;
  std::vector<Collider*> _movedColliders;
  std::vector<Collider*> _triggers;
  std::vector<SpringJoint*> _joints;
  std::vector<SpringJoint*> _brokenJoints;
  std::vector<float> _breakForces;
  std::vector<Collider*> _scratch;
  uint64_t _matrixVersion = 0;
  bool _needsSync = false;
  bool _writingBack = false;
};

} // namespace Engine
