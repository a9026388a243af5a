#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class KinematicMotionState;
namespace PhysicsDetail {
class Body;
class CompoundShape;
} // namespace PhysicsDetail

/// A simulated body built from the colliders on its object and its children. Its centre of
/// mass is its object's origin (or the centre of its single collider). Dynamic bodies write
/// their pose back to the transform after every step; setting the transform teleports them.
class Rigidbody : public Component {
public:
  /// 1 kg, no drag, gravity on, dynamic.
  Rigidbody();
  /// Leaves the world.
  ~Rigidbody() override;

  /// Kilograms (1 by default).
  float Mass() const { return _mass; }
  /// Kilograms; tiny and negative masses are raised to a small minimum.
  void SetMass(float mass);
  /// Engine drag, per second: each step the velocity is multiplied by 1 / (1 + drag * dt).
  float Drag() const { return _drag; }
  /// Per second; negative reads as 0.
  void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
  /// The same for spin: angular velocity times 1 / (1 + drag * dt) per step (0.05 by default).
  float AngularDrag() const { return _angularDrag; }
  /// Per second; negative reads as 0.
  void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
  /// Spin is clamped to this many radians per second (7 by default).
  float MaxAngularVelocity() const { return _maxAngularVelocity; }
  /// Radians per second; negative reads as 0.
  void SetMaxAngularVelocity(float v) { _maxAngularVelocity = v < 0.0f ? 0.0f : v; }
  /// True when Physics::Gravity() pulls the body.
  bool UseGravity() const { return _useGravity; }
  /// Lets gravity pull the body, or not.
  void SetUseGravity(bool use) { _useGravity = use; }
  /// Kinematic bodies ignore forces and move only by MovePosition / MoveRotation or their
  /// transform, pushing dynamic bodies out of the way.
  bool IsKinematic() const { return _isKinematic; }
  /// Makes the body kinematic or dynamic.
  void SetIsKinematic(bool kinematic);
  /// The frozen axes.
  RigidbodyConstraints Constraints() const { return _constraints; }
  /// Freezes axes; the velocity along them is dropped.
  void SetConstraints(RigidbodyConstraints constraints);

  /// The object's world position, metres.
  glm::vec3 Position() const;
  /// The object's world rotation.
  glm::quat Rotation() const;
  /// Metres per second, world space.
  glm::vec3 Velocity() const;
  /// Metres per second, world space; wakes the body. Kinematic bodies ignore it.
  void SetVelocity(const glm::vec3& velocity);
  /// Radians per second about each world axis.
  glm::vec3 AngularVelocity() const;
  /// Radians per second about each world axis; wakes the body. Kinematic bodies ignore it.
  void SetAngularVelocity(const glm::vec3& velocity);

  /// Newtons (Force), newton-seconds (Impulse), m/s² (Acceleration) or m/s (VelocityChange),
  /// applied at the next step; kinematic bodies ignore it.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// The same about the centre of mass: newton-metres, or rad/s² and rad/s for the mass-free modes.
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  /// Moves the body at the next step: a kinematic body sweeps there (pushing what is in the
  /// way); a dynamic one is placed there, keeping its velocity.
  void MovePosition(const glm::vec3& position);
  /// Turns the body at the next step, as MovePosition moves it.
  void MoveRotation(const glm::quat& rotation);

  /// True while the simulation rests the body (it moved too little for a while).
  bool IsSleeping() const;
  /// Makes a resting body simulate again.
  void WakeUp();

  /// Joins the world at the next step, with its colliders.
  void OnEnable() override;
  /// Leaves the world.
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  friend struct PhysicsInternals;
  friend class SpringJoint;
  struct Input {
    glm::vec3 Force{0.0f}, Acceleration{0.0f}, Impulse{0.0f}, VelocityChange{0.0f};
    glm::vec3 Torque{0.0f}, AngularAcceleration{0.0f}, AngularImpulse{0.0f}, AngularVelocityChange{0.0f};
    bool Any = false;
  };

  void UpdateMassProperties();
  void ApplyFactors();
  // Object pose -> the simulated centre-of-mass pose (PhysicsInternals reads it back).
  void SetObjectPose(const glm::vec3& position, const glm::quat& rotation);

  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  float _maxAngularVelocity = 7.0f;
  bool _useGravity = true;
  bool _isKinematic = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;

  std::unique_ptr<PhysicsDetail::Body> _body;
  std::unique_ptr<PhysicsDetail::CompoundShape> _compound;
  std::unique_ptr<KinematicMotionState> _motion;
  std::vector<Collider*> _solids;
  std::vector<Collider*> _triggers;
  glm::vec3 _offsetPosition{0.0f}; // centre of mass in the object's frame
  glm::quat _offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Input _input;
  glm::vec3 _movePosition{0.0f};
  glm::quat _moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool _hasMovePosition = false;
  bool _hasMoveRotation = false;
  bool _registered = false;
  bool _inWorld = false;
  bool _needsPose = true; // take the pose from the transform when next added
  bool _dirtyQueued = false;
  bool _movedQueued = false;
  bool _wroteThisStep = false;
};

} // namespace Engine
