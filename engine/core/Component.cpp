/*
 * Turns a change of a component's own switch into one OnEnable or OnDisable call, with
 * _enabledCalled keeping the two paired.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->ActiveInHierarchy() && IsAlive(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Only the flag changes here; GameObject::Activate reads it and calls OnEnable once the object
  // becomes active.
  if (!_gameObject->ActiveInHierarchy() || !_awoken) return;
  if (enabled && !_enabledCalled) {
    _enabledCalled = true;
    OnEnable();
    if (_enabled && IsAlive()) _gameObject->GetScene()->QueueStart(this);
  } else if (!enabled && _enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
}

} // namespace Engine
