/*
 * Computes world poses from local ones on demand and tells listeners when a pose changes. Setters
 * store a local value and call MarkDirty, which flags the transforms below; LocalToWorldMatrix
 * rebuilds a flagged matrix, parents first, and clears the flag. A clean transform therefore has
 * only clean parents, which is what lets MarkDirty stop early. World setters convert to the
 * parent's space and go through the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>
#include <string>

namespace Engine {

void Transform::MarkDirty() {
  if (_dirty) return; // children of a dirty transform are already dirty
  _dirty = true;
  for (ITransformListener* l : _listeners)
    if (l) l->OnTransformChanged(*this);
  for (Transform* c : _children) c->MarkDirty();
}

void Transform::AddListener(ITransformListener* listener) {
  if (!listener || HasListener(listener)) return;
  // The loop variable is a reference, so the assignment lands in the array itself. A slot emptied
  // by RemoveListener is used again.
  for (ITransformListener*& l : _listeners)
    if (!l) {
      l = listener;
      return;
    }
  throw std::logic_error("A transform takes at most " + std::to_string(MaxListeners) + " listeners");
}

void Transform::RemoveListener(ITransformListener* listener) {
  for (ITransformListener*& l : _listeners)
    if (l == listener) l = nullptr;
}

bool Transform::HasListener(const ITransformListener* listener) const {
  for (const ITransformListener* l : _listeners)
    if (l == listener) return true;
  return false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  _localPosition = p;
  // Clearing the flag first keeps MarkDirty from returning early, so this transform's listeners
  // hear each set even when nobody read the matrix in between.
  _dirty = false;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
  _localRotation = r;
  _dirty = false;
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  _localScale = s;
  _dirty = false;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  _localPosition = p;
  _localRotation = r;
  _dirty = false;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  if (_dirty) {
    // Scale applies first, then rotation, then translation. Under an unrotated parent at x = 10
    // with scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _dirty = false;
  }
  return _world;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

// Multiplied up the chain rather than taken from the matrix, so scale cannot distort it. Nothing
// is cached: the cost grows with depth.
glm::quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const glm::vec3& p) {
  // Undoes the parent's matrix: with the parent at x = 10 and scale 2, world x 12 becomes local
  // (12 - 10) / 2 = 1. The matrix must be invertible, so no scale above may be zero.
  SetLocalPosition(_parent ? glm::vec3(glm::inverse(_parent->LocalToWorldMatrix()) * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& r) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  if (!_parent) return SetLocalPositionAndRotation(p, r);
  SetLocalPositionAndRotation(glm::vec3(glm::inverse(_parent->LocalToWorldMatrix()) * glm::vec4(p, 1.0f)),
                              glm::inverse(_parent->Rotation()) * r);
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(glm::quat(glm::radians(d))); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(glm::quat(glm::radians(d))); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 dir = target - Position();
  // Within a millionth of a metre there is no usable direction, and normalizing a zero vector
  // would divide by zero, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

// Leaves the cached matrix alone; SetParent marks it dirty after linking the new parent.
void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  // Relies on a transform with a parent being in that parent's child list, since erase must not be
  // given the end iterator.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // IsChildOf counts the transform itself, so this refuses both itself and a descendant as parent;
  // either would close a loop that the walks up the hierarchy never leave.
  if (parent == _parent || (parent && parent->IsChildOf(this))) return;
  // Read before the link changes, because afterwards these would give the pose under the new
  // parent.
  glm::vec3 pos = Position();
  glm::quat rot = Rotation();
  glm::vec3 scale = LossyScale();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  _dirty = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPositionAndRotation(pos, rot);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    SetLocalScale(parent ? scale / parent->LossyScale() : scale);
  }
  _owner->OnParentChanged();
}

} // namespace Engine
