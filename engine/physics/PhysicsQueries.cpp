/*
 * Answers ray and overlap queries against the Bullet world. A query syncs pending changes before
 * it tests anything, then hands Bullet a collector whose QueryFilter is asked about the whole
 * object before the costly shape test and, when a body has several solids, about the part that was
 * hit. Rays are cut to the world's bounds beforehand, and hit points are worked out afterwards
 * from the distance. The overlap queries build a temporary shape on the stack and share one
 * routine.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace Engine {
using namespace PhysicsDetail;

namespace {
bool IsCompound(const btCollisionObject& obj) {
  Rigidbody* rb = BodyOf(obj);
  return rb && PhysicsInternals::Solids(*rb).size() > 1;
}

struct QueryFilter {
  LayerMask Mask;
  QueryTriggerInteraction Triggers;
  IQueryFilter* Custom = nullptr;

  bool Accepts(const Collider& c) const {
    if (!PhysicsInternals::InWorld(c)) return false;
    if (c.IsTrigger() && Triggers == QueryTriggerInteraction::Ignore) return false;
    // The layer is read at query time, and the custom filter is asked last, only about colliders
    // that pass the other tests.
    return (Layers::Bit(c.GetGameObject().Layer()) & Mask) != 0 && (!Custom || Custom->Accepts(c));
  }
  // Test on the Bullet object before any narrow phase; a compound body's parts are checked
  // one by one afterwards.
  bool MayAccept(const btBroadphaseProxy* proxy) const {
    const auto& obj = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (Collider* c = OwnColliderOf(obj)) return Accepts(*c);
    Rigidbody* rb = BodyOf(obj);
    if (!rb) return false;
    const auto& solids = PhysicsInternals::Solids(*rb);
    // A body with several solids passes untested, because one part may be wanted and another not;
    // a body with none is refused.
    return solids.size() > 1 || (solids.size() == 1 && Accepts(*solids[0]));
  }
};

// Works in two modes, chosen by whether Hits is empty: closest hit only, or as many hits as fit
// the buffer. Point stays unset here; the callers fill it in from Distance.
struct RayCollector final : btCollisionWorld::RayResultCallback {
  QueryFilter Filter;
  std::span<RaycastHit> Hits; // empty: keep only the closest in Closest
  int Count = 0;
  RaycastHit Closest;
  float Length;

  RayCollector(QueryFilter filter, std::span<RaycastHit> hits, float length)
      : Filter(filter), Hits(hits), Length(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Filter.MayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet reports the child's index as the triangle index; -1 stands for
    // no part.
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
    // Returning the unchanged fraction leaves the ray at its present length, so a refused collider
    // does not hide what lies behind it.
    if (!c || !Filter.Accepts(*c)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.Normal = glm::normalize(ToGlm(normal));
    // The fraction runs from 0 to 1 over the clamped ray: 0.25 of a 40 m ray is 10 m.
    hit.Distance = r.m_hitFraction * Length;
    hit.Collider = c;
    if (Hits.empty()) {
      // hasHit() tests this pointer, so Raycast would report a miss without it.
      m_collisionObject = r.m_collisionObject;
      m_closestHitFraction = r.m_hitFraction;
      Closest = hit;
      return r.m_hitFraction;
    }
    Keep(hit);
    // Still the starting value of 1, as this mode never shortens the ray; Bullet therefore goes on
    // to report farther hits too.
    return m_closestHitFraction;
  }

  // A full buffer keeps the nearest hits.
  void Keep(const RaycastHit& hit) {
    if (Count < static_cast<int>(Hits.size())) {
      Hits[Count++] = hit;
      return;
    }
    // With room for two hits at 3 m and 8 m, a new one at 5 m replaces the 8 m one. The buffer is
    // unsorted at this stage, hence the search.
    auto farthest = std::max_element(Hits.begin(), Hits.end(),
                                     [](const RaycastHit& x, const RaycastHit& y) { return x.Distance < y.Distance; });
    if (hit.Distance < farthest->Distance) *farthest = hit;
  }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* Query;
  QueryFilter Filter;
  std::span<Collider*> Results;
  int Count = 0;

  OverlapCollector(const btCollisionObject* query, QueryFilter filter, std::span<Collider*> results)
      : Query(query), Filter(filter), Results(results) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once the buffer is full, the remaining objects skip their shape test.
    return Count < static_cast<int>(Results.size()) && Filter.MayAccept(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Distance is negative when shapes penetrate, so a contact counts only if it is deeper than
    // the tolerance; mere touching is dropped.
    if (cp.getDistance() >= -PhysicsWorld::TouchTolerance || Count >= static_cast<int>(Results.size())) return 0;
    // The query object may be on either side of the pair.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == Query ? w1 : w0;
    const btCollisionObject& obj = *other->getCollisionObject();
    Collider* c = PhysicsWorld::ColliderOf(&obj, other->m_index);
    // A shape reports several contact points; list each collider once. A whole object was
    // accepted before its shape test, a compound body's part is checked here.
    if (!c || std::find(Results.begin(), Results.begin() + Count, c) != Results.begin() + Count) return 0;
    if (IsCompound(obj) && !Filter.Accepts(*c)) return 0;
    Results[Count++] = c;
    return 0;
  }
};
} // namespace

// Clips the ray axis by axis against the broadphase box grown by 1 m, and returns false if it
// misses. With bounds of -10 to 10 on each axis, an endless ray from the origin along +x gets t0 =
// -11 and t1 = 11 on x, so maxDistance becomes 11.
bool PhysicsWorld::ClampRay(const glm::vec3& origin, const glm::vec3& dir, float& maxDistance) const {
  // An endless ray is cut where it leaves the world's bounds, keeping hit points precise.
  btVector3 bmin, bmax;
  _broadphase->getBroadphaseAabb(bmin, bmax);
  float tmin = 0.0f, tmax = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = bmin[axis] - 1.0f, hi = bmax[axis] + 1.0f;
    // A ray parallel to this pair of planes never crosses them and would divide by almost zero; it
    // only has to start between them.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo || origin[axis] > hi) return false;
      continue;
    }
    float t0 = (lo - origin[axis]) / dir[axis], t1 = (hi - origin[axis]) / dir[axis];
    // A negative direction meets the high plane first, so the two are swapped to keep t0 as the
    // entry.
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return false;
  }
  maxDistance = tmax;
  return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
  Sync();
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused as well as zero and negative values.
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || ObjectCount() == 0) return false;
  const glm::vec3 dir = direction / length;
  if (!ClampRay(origin, dir, maxDistance)) return false;
  // The empty span selects the closest-hit mode. The length must be the clamped one, as Distance
  // is scaled by it.
  RayCollector collector({mask, triggers}, {}, maxDistance);
  _world->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), collector);
  if (!collector.hasHit()) return false;
  if (hit) {
    *hit = collector.Closest;
    hit->Point = origin + dir * hit->Distance;
  }
  return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                             float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  Sync();
  const float length = glm::length(direction);
  if (results.empty() || !(length > 1e-12f) || !(maxDistance > 0.0f) || ObjectCount() == 0) return 0;
  const glm::vec3 dir = direction / length;
  if (!ClampRay(origin, dir, maxDistance)) return 0;
  RayCollector collector({mask, triggers}, results, maxDistance);
  _world->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), collector);
  // Only the first Count entries were written; the rest of the caller's buffer stays out of the
  // sort.
  auto hits = results.first(collector.Count);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.Distance < y.Distance; });
  for (RaycastHit& h : hits) h.Point = origin + dir * h.Distance;
  return collector.Count;
}

int PhysicsWorld::Overlap(btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation,
                          std::span<Collider*> results, OverlapOptions options) {
  Sync();
  if (results.empty()) return 0;
  // The query object is never added to the world. It only borrows the shape, which the caller must
  // keep alive until this returns.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(ToBt(center, rotation));
  OverlapCollector collector(&query, {options.Mask, options.Triggers, options.Filter}, results);
  _world->contactTest(&query, collector);
  return collector.Count;
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                OverlapOptions options) {
  if (!(radius >= 0.0f)) return 0;
  // A zero radius is allowed and acts as a tiny sphere, which makes a point test possible.
  btSphereShape sphere(std::max(radius, 1e-5f));
  return Overlap(sphere, center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), results, options);
}

int PhysicsWorld::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                 std::span<Collider*> results, OverlapOptions options) {
  if (!(radius >= 0.0f)) return 0;
  const glm::vec3 axis = point1 - point0;
  const float length = glm::length(axis);
  // Two ends this close give no usable axis to divide by length, so the capsule becomes a sphere.
  if (length < 1e-6f) return OverlapSphere(point0, radius, results, options);
  btCapsuleShape capsule(std::max(radius, 1e-5f), length);
  // Bullet's capsule lies along y and its height runs between the end centres. For ends (0, 0, 0)
  // and (0, 0, 4) the height is 4, the centre (0, 0, 2), and y is turned onto z.
  const glm::quat rotation = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis / length);
  return Overlap(capsule, (point0 + point1) * 0.5f, rotation, results, options);
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                             std::span<Collider*> results, OverlapOptions options) {
  const glm::vec3 h = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
  btBoxShape box(ToBt(h));
  // Keeps the collision margin well inside thin boxes: half extents (1, 0.1, 1) give 0.02, while
  // (1, 1, 1) stays at 0.04.
  box.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.2f));
  return Overlap(box, center, glm::normalize(orientation), results, options);
}

} // namespace Engine
