/*
 * Ties a collider's life and settings to the shared PhysicsWorld and works out its world-space
 * centre and bounds. Enabling registers it, disabling or destroying it unregisters it, and the
 * setters store the new value before ShapeChanged tells the world, a call that is skipped while
 * the state is Off.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/detail/PhysicsObjects.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {
uint64_t g_nextColliderId = 1;
} // namespace

Collider::Collider() : _id(g_nextColliderId++) {}

Collider::~Collider() {
  if (_state != State::Off) PhysicsWorld::Get().Unregister(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void Collider::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  _center = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_state != State::Off) PhysicsWorld::Get().Changed(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (_state == State::Off) return nullptr;
  // Queued changes are settled first, since a pending collider may not have its body yet.
  PhysicsWorld::Get().Sync();
  return _body;
}

glm::vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(_center); }

Bounds Collider::GetBounds() const {
  const Transform& t = GetTransform();
  const ShapeKey key = MakeShapeKey(t.LossyScale());
  const glm::mat3 r = glm::mat3_cast(t.Rotation());
  // The sphere's reach; a box instead sums its rotated half extents, so (2, 1, 1) turned 90
  // degrees about z reaches (1, 2, 1).
  glm::vec3 extents(key.A);
  if (key.Kind == ShapeKind::Box)
    extents = glm::abs(r[0]) * key.A + glm::abs(r[1]) * key.B + glm::abs(r[2]) * key.C;
  else if (key.Kind == ShapeKind::Capsule)
    extents = glm::abs(r[key.Axis]) * key.B + glm::vec3(key.A);
  const glm::vec3 c = WorldCenter();
  return {c - extents, c + extents};
}

} // namespace Engine
