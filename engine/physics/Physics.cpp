/*
 * Forwards settings and queries to the shared PhysicsWorld, where the work is done, and implements
 * the two lookups of RaycastHit. The ray test without a hit passes null for it, and the overlap
 * queries bundle mask, trigger choice and filter into one options value. Results land in the
 * caller's buffers, and the count or flag comes straight back.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

glm::vec3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
void Physics::Reserve(int colliders, int bodies) { PhysicsWorld::Get().Reserve(colliders, bodies); }

// On false, hit keeps whatever it held before.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, Triggers triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, &hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      Triggers triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, nullptr, maxDistance, mask, triggers);
}

int Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                        float maxDistance, LayerMask mask, Triggers triggers) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, results, maxDistance, mask, triggers);
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, LayerMask mask,
                           Triggers triggers, IQueryFilter* filter) {
  return PhysicsWorld::Get().OverlapSphere(center, radius, results, {mask, triggers, filter});
}

int Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                            std::span<Collider*> results, LayerMask mask, Triggers triggers, IQueryFilter* filter) {
  return PhysicsWorld::Get().OverlapCapsule(point0, point1, radius, results, {mask, triggers, filter});
}

// The world takes the orientation before the results; here it comes after them so that it can have
// a default value.
int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                        const glm::quat& orientation, LayerMask mask, Triggers triggers, IQueryFilter* filter) {
  return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, results, {mask, triggers, filter});
}

// Asked of the collider at call time, so a kept hit gives the collider's present body, not the one
// it had when hit.
Rigidbody* RaycastHit::Rigidbody() const { return Collider ? Collider->AttachedRigidbody() : nullptr; }

// Needs a hit that has a collider: without a body it falls back to the collider's own transform.
Transform& RaycastHit::Transform() const {
  if (auto* rb = Rigidbody()) return rb->GetTransform();
  return Collider->GetTransform();
}

} // namespace Engine
