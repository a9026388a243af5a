#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

/// Hears that a transform's world pose may have changed (a change to it or to any parent).
class ITransformListener {
public:
  /// Called on every change that moves transform in the world.
  virtual void OnTransformChanged(Transform& transform) = 0;

protected:
  ~ITransformListener() = default;
};

/// Position, rotation and scale of a game object, relative to its parent. World values are
/// derived through the hierarchy and cached until something above changes.
class Transform {
public:
  /// Every game object makes its own.
  explicit Transform(GameObject& owner) : _owner(&owner) {}

  /// The object it belongs to.
  GameObject& GetGameObject() const { return *_owner; }

  /// Metres in the parent's space.
  const glm::vec3& LocalPosition() const { return _localPosition; }
  /// Rotation relative to the parent.
  const glm::quat& LocalRotation() const { return _localRotation; }
  /// Scale relative to the parent, per axis (1 = unscaled).
  const glm::vec3& LocalScale() const { return _localScale; }
  /// Metres in the parent's space.
  void SetLocalPosition(const glm::vec3& p);
  /// Rotation relative to the parent.
  void SetLocalRotation(const glm::quat& r);
  /// Scale relative to the parent, per axis.
  void SetLocalScale(const glm::vec3& s);
  /// Both at once, with one change notification.
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  /// World position, metres.
  glm::vec3 Position() const;
  /// World rotation.
  glm::quat Rotation() const;
  /// World scale: the product of the local scales up the hierarchy (rotations ignored).
  glm::vec3 LossyScale() const;
  /// World position, metres.
  void SetPosition(const glm::vec3& p);
  /// World rotation.
  void SetRotation(const glm::quat& r);
  /// Both at once, with one change notification.
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
  /// Euler angles in degrees, as (pitch, yaw, roll) about x, y, z.
  glm::vec3 EulerAngles() const;
  /// World rotation from Euler angles in degrees (pitch, yaw, roll).
  void SetEulerAngles(const glm::vec3& degrees);
  /// Local rotation from Euler angles in degrees (pitch, yaw, roll).
  void SetLocalEulerAngles(const glm::vec3& degrees);

  /// The world direction of local +z, unit length.
  glm::vec3 Forward() const;
  /// The world direction of local +x, unit length.
  glm::vec3 Right() const;
  /// The world direction of local +y, unit length.
  glm::vec3 Up() const;

  /// Local to world, cached until something above changes.
  const glm::mat4& LocalToWorldMatrix() const;
  /// World to local.
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  /// A local point to world metres (scale included).
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  /// A world point (metres) to local space.
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  /// A local direction to world, rotation only.
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  /// Moves by worldDelta metres in world space.
  void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
  /// Turns +z towards a world point, keeping +y as close to up as it can.
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

  /// Null for a root.
  Transform* Parent() const { return _parent; }
  /// Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Direct children.
  size_t ChildCount() const { return _children.size(); }
  /// The i-th direct child, in the order they were parented; not bounds-checked.
  Transform* GetChild(size_t i) const { return _children[i]; }
  /// Direct children, in the order they were parented.
  const std::vector<Transform*>& Children() const { return _children; }
  /// Room for count children, so parenting up to that many never allocates.
  void ReserveChildren(size_t count) { _children.reserve(count); }
  /// True when other is this transform or one of its parents.
  bool IsChildOf(const Transform* other) const;
  /// The topmost parent, or this transform for a root.
  Transform* Root();

  /// Listeners hear every change that moves the transform in the world, so systems keep what
  /// they derive from it (physics: static colliders; the renderer: culling boxes) without
  /// polling. Adding one already there does nothing; throws std::logic_error past MaxListeners.
  void AddListener(ITransformListener* listener);
  /// Removing one that is not there does nothing.
  void RemoveListener(ITransformListener* listener);
  /// True when listener hears this transform.
  bool HasListener(const ITransformListener* listener) const;
  /// One per system that listens.
  static constexpr size_t MaxListeners = 2;

private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  std::array<ITransformListener*, MaxListeners> _listeners{};
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _world{1.0f};
  mutable bool _dirty = true;
};

} // namespace Engine
