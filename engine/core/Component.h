#pragma once
#include "engine/core/Object.h"

#include <type_traits>

namespace Engine {

class GameObject;
class Transform;
class Collider;

// A piece of behaviour attached to a game object. The engine calls, per frame and in this
// order (see FrameLoop.h for the phases):
//   Awake (on creation, or when first activated) and OnEnable
//   Start (once, before the object's first fixed step or update)
//   per fixed step: FixedUpdate, physics step, OnTriggerEnter / OnTriggerStay / OnTriggerExit
//   input events (pointer down / drag / up)
//   Update
//   timed routines
//   LateUpdate
//   render
//   end of frame: deferred destruction (OnDisable, OnDestroy), scene loads
// plus OnApplicationPause(true/false) when the application goes to the background and back.
class Component : public Object {
public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults mark themselves unused, so the scene stops calling them: thousands of
  // tiles cost nothing per frame. An override must not call these base versions.
  virtual void FixedUpdate() { _unused |= UnusedFixedUpdate; }
  virtual void Update() { _unused |= UnusedUpdate; }
  virtual void LateUpdate() { _unused |= UnusedLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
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
  bool _startQueued = false; // in its scene's list of components waiting for Start
  bool _enabledCalled = false; // OnEnable ran and OnDisable has not yet
};

} // namespace Engine
