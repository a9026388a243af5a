#pragma once
#include "engine/core/Object.h"

#include <type_traits>

namespace Engine {

class GameObject;
class Transform;
class Collider;

/// A piece of behaviour attached to a game object. The engine calls, per frame and in this
/// order (see FrameLoop.h for the phases):
///   Awake (on creation, or when first activated) and OnEnable
///   Start (once, before the object's first fixed step or update)
///   per fixed step: FixedUpdate, physics step, OnTriggerEnter / OnTriggerStay / OnTriggerExit
///   input events (pointer down / drag / up)
///   Update
///   timed routines
///   LateUpdate
///   render
///   end of frame: deferred destruction (OnDisable, OnDestroy), scene loads
/// plus OnApplicationPause(true/false) when the application goes to the background and back.
class Component : public Object {
public:
  ~Component() override = default;

  /// The object it is attached to.
  GameObject& GetGameObject() const { return *_gameObject; }
  /// The object's transform.
  Transform& GetTransform() const;

  /// The component's own switch, whatever its object's activity.
  bool Enabled() const { return _enabled; }
  /// Calls OnEnable or OnDisable when that changes whether it runs.
  void SetEnabled(bool enabled);
  /// Enabled, alive, and its object active in the hierarchy: its callbacks run.
  bool IsActiveAndEnabled() const;

  /// Once, when created on an active object or when its object is first activated.
  virtual void Awake() {}
  /// Each time it starts running (after Awake, and on every re-enable or re-activation).
  virtual void OnEnable() {}
  /// Once, before its first fixed step or update.
  virtual void Start() {}
  // The empty defaults mark themselves unused, so the scene stops calling them: thousands of
  // tiles cost nothing per frame. An override must not call these base versions.
  /// Once per fixed step, before the physics step.
  virtual void FixedUpdate() { _unused |= UnusedFixedUpdate; }
  /// Once per frame, after input events.
  virtual void Update() { _unused |= UnusedUpdate; }
  /// Once per frame, after Update and the timed routines.
  virtual void LateUpdate() { _unused |= UnusedLateUpdate; }
  /// Each time it stops running (disabled, deactivated or destroyed).
  virtual void OnDisable() {}
  /// Once, at the end of the frame it was destroyed in.
  virtual void OnDestroy() {}
  /// This object's collider (or its rigidbody's) and other began touching, one of them a trigger.
  virtual void OnTriggerEnter(Collider&) {}
  /// The two still touch, once per fixed step.
  virtual void OnTriggerStay(Collider&) {}
  /// The two stopped touching (or one of them went away).
  virtual void OnTriggerExit(Collider&) {}
  /// true when the application goes to the background, false when it comes back.
  virtual void OnApplicationPause(bool) {}

private:
  friend class GameObject;
  friend class Scene;
  enum : unsigned char { UnusedFixedUpdate = 1, UnusedUpdate = 2, UnusedLateUpdate = 4 };
  using Callback = void (Component::*)();

  // The per-frame callbacks that T leaves at the defaults, read from its type, so the scene
  // never visits them at all. An override it cannot see (private, overloaded) counts as used.
  template <typename T> static constexpr unsigned char UnusedCallbacksOf() {
    unsigned char unused = 0;
    if constexpr (requires { &T::FixedUpdate; })
      if (std::is_same_v<decltype(&T::FixedUpdate), Callback>) unused |= UnusedFixedUpdate;
    if constexpr (requires { &T::Update; })
      if (std::is_same_v<decltype(&T::Update), Callback>) unused |= UnusedUpdate;
    if constexpr (requires { &T::LateUpdate; })
      if (std::is_same_v<decltype(&T::LateUpdate), Callback>) unused |= UnusedLateUpdate;
    return unused;
  }

  unsigned char _unused = 0;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;   // in its scene's list of components waiting for Start
  bool _enabledCalled = false; // OnEnable ran and OnDisable has not yet
};

} // namespace Engine
