#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <limits>
#include <optional>

namespace Engine {

class Rigidbody;

/// A spring between an anchor on this object's Rigidbody and an anchor on the connected body
/// (or a world point when there is none). It pulls whenever the anchors are further apart than
/// MaxDistance or closer than MinDistance. The spring is integrated implicitly, so stiff
/// springs stay stable at the fixed step.
class SpringJoint : public Component {
public:
  /// A break force no pull exceeds.
  static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

  /// The body at the other end; null: a fixed world point.
  Rigidbody* ConnectedBody() const { return _connected.Get(); }
  /// Ties the other end to body, or to a world point when null.
  void SetConnectedBody(Rigidbody* body);
  /// Metres in this object's local space.
  const glm::vec3& Anchor() const { return _anchor; }
  /// Metres in this object's local space.
  void SetAnchor(const glm::vec3& anchor);
  /// In the connected body's local space, or world space without a connected body.
  const glm::vec3& ConnectedAnchor() const { return _connectedAnchor; }
  /// Metres in the connected body's local space, or world space without one.
  void SetConnectedAnchor(const glm::vec3& anchor) { _connectedAnchor = anchor; }
  /// When set, the connected anchor is placed where the anchor is at the first step, so the
  /// joint starts at rest.
  bool AutoConfigureConnectedAnchor() const { return _autoConfigure; }
  /// Switches the automatic placement of the connected anchor on or off.
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);

  /// Newtons per metre of stretch (10 by default).
  float Spring() const { return _spring; }
  /// Newtons per metre of stretch; negative reads as 0.
  void SetSpring(float spring) { _spring = spring < 0.0f ? 0.0f : spring; }
  /// Newtons per metre per second of stretching speed (0.2 by default).
  float Damper() const { return _damper; }
  /// Newtons per metre per second; negative reads as 0.
  void SetDamper(float damper) { _damper = damper < 0.0f ? 0.0f : damper; }
  /// Metres: closer than this the spring pushes apart.
  float MinDistance() const { return _minDistance; }
  /// Metres; negative reads as 0.
  void SetMinDistance(float d) { _minDistance = d < 0.0f ? 0.0f : d; }
  /// Metres: further than this the spring pulls together.
  float MaxDistance() const { return _maxDistance; }
  /// Metres; negative reads as 0.
  void SetMaxDistance(float d) { _maxDistance = d < 0.0f ? 0.0f : d; }
  /// Scales of the bodies' inverse masses as the joint sees them: 0 makes that body immovable
  /// by the joint.
  float MassScale() const { return _massScale; }
  /// Negative reads as 0.
  void SetMassScale(float s) { _massScale = s < 0.0f ? 0.0f : s; }
  /// The connected body's inverse-mass scale (1 by default).
  float ConnectedMassScale() const { return _connectedMassScale; }
  /// Negative reads as 0.
  void SetConnectedMassScale(float s) { _connectedMassScale = s < 0.0f ? 0.0f : s; }
  /// Newtons: the joint breaks when its force exceeds this; 0 breaks it at the next step.
  float BreakForce() const { return _breakForce; }
  /// Newtons; negative reads as 0.
  void SetBreakForce(float force) { _breakForce = force < 0.0f ? 0.0f : force; }

  /// A broken joint no longer acts; it is destroyed at the end of the frame.
  bool IsBroken() const { return _broken; }
  /// Raised once with the force (newtons) that broke the joint.
  Event<float> OnJointBreak;

  /// Starts pulling at the next step.
  void OnEnable() override;
  /// Stops pulling.
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  // Applies this step's spring impulse; returns the breaking force when the joint broke.
  std::optional<float> Apply(float dt);
  float Break(float force);
  Rigidbody* OwnBody();

  Handle<Rigidbody> _own;
  Handle<Rigidbody> _connected;
  bool _hadConnected = false;
  glm::vec3 _anchor{0.0f};
  glm::vec3 _connectedAnchor{0.0f};
  bool _autoConfigure = true;
  bool _anchorConfigured = false;
  float _spring = 10.0f;
  float _damper = 0.2f;
  float _minDistance = 0.0f;
  float _maxDistance = 0.0f;
  float _massScale = 1.0f;
  float _connectedMassScale = 1.0f;
  float _breakForce = Unbreakable;
  bool _broken = false;
  bool _registered = false;
  bool _warnedNoBody = false;
};

} // namespace Engine
