#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Hears that a transform's world pose may have changed (a change to it or to any parent).
class ITransformListener {
public:
  virtual void OnTransformChanged(Transform& transform) = 0;

protected:
  ~ITransformListener() = default;
};

// Position, rotation and scale of a game object, relative to its parent. World values are
// derived through the hierarchy and cached until something above changes.
class Transform {
public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}

  GameObject& GetGameObject() const { return *_owner; }

  const glm::vec3& LocalPosition() const { return _localPosition; }
  const glm::quat& LocalRotation() const { return _localRotation; }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r);
  void SetLocalScale(const glm::vec3& s);
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& r);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
  // Euler angles in degrees, as (pitch, yaw, roll) about x, y, z.
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Forward() const; // +z
  glm::vec3 Right() const;   // +x
  glm::vec3 Up() const;      // +y

  const glm::mat4& LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

  Transform* Parent() const { return _parent; }
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return _children.size(); }
  Transform* GetChild(size_t i) const { return _children[i]; }
  const std::vector<Transform*>& Children() const { return _children; }
  bool IsChildOf(const Transform* other) const;
  Transform* Root();

  // One listener per transform; physics uses it to keep static colliders in place without
  // polling them every step.
  void SetListener(ITransformListener* listener) { _listener = listener; }
  ITransformListener* Listener() const { return _listener; }

private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  ITransformListener* _listener = nullptr;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _world{1.0f};
  mutable bool _dirty = true;
};

} // namespace Engine
