/*
 * Creates game objects inside a scene and carries activity, scene changes and destruction down
 * their hierarchy. Activity is cached in _activeInHierarchy and refreshed from the parent
 * downwards; a change leads to Activate or Deactivate on the components, which call Awake once and
 * keep OnEnable and OnDisable paired. Destruction is only queued here, with the scene as the
 * receiver.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <stdexcept>

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
  Scene* scene = parent ? parent->GetGameObject().GetScene() : SceneManager::ActiveScene();
  if (!scene) scene = &SceneManager::PersistentScene();
  GameObject* obj = scene->AddObject(std::move(name));
  obj->_activeSelf = active;
  // Written directly, without callbacks, because a new object has no components or children to
  // tell.
  obj->_activeInHierarchy = active && (!parent || parent->GetGameObject().ActiveInHierarchy());
  if (parent) {
    obj->_transform._parent = parent;
    parent->_children.push_back(&obj->_transform);
  }
  return obj;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  _scene->RegisterComponent(raw);
  if (_activeInHierarchy) Activate(*raw);
}

void GameObject::Activate(Component& c) {
  if (!c.IsAlive()) return;
  if (!c._awoken) {
    // Set before Awake runs, so an Awake that switches its object off and on again does not enter
    // itself a second time.
    c._awoken = true;
    _scene->QueueStart(&c);
    c.Awake();
    // Awake may have deactivated or destroyed the object.
    if (!_activeInHierarchy || !c.IsAlive()) return;
  }
  // Awake may already have caused OnEnable through SetEnabled; _enabledCalled keeps it from
  // running twice.
  if (c._enabled && !c._enabledCalled) {
    c._enabledCalled = true;
    c.OnEnable();
  }
  if (c._enabled && c.IsAlive()) _scene->QueueStart(&c);
}

void GameObject::Deactivate(Component& c) {
  if (c._enabledCalled) {
    c._enabledCalled = false;
    c.OnDisable();
  }
}

void GameObject::RefreshActiveInHierarchy(bool notify) {
  const Transform* parent = _transform.Parent();
  bool active = _activeSelf && (!parent || parent->GetGameObject().ActiveInHierarchy());
  // Children depend only on this cached value, so the walk can stop here. Under an inactive
  // parent, for example, SetActive(true) changes _activeSelf, but active stays false and no
  // callback runs.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  if (notify) {
    // Index loop: callbacks may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
      if (active)
        Activate(*_components[i]);
      else
        Deactivate(*_components[i]);
      if (_activeInHierarchy != active) return; // a callback flipped us again
    }
  }
  for (size_t i = 0; i < _transform._children.size(); ++i)
    _transform._children[i]->GetGameObject().RefreshActiveInHierarchy(notify);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy(true);
}

void GameObject::OnParentChanged() {
  Transform* parent = _transform.Parent();
  // The scene changes before the activity, so callbacks and Start requests caused by the new
  // parent already use the new scene.
  if (parent && parent->GetGameObject()._scene != _scene) MoveToScene(parent->GetGameObject()._scene);
  RefreshActiveInHierarchy(true);
}

void GameObject::MoveToScene(Scene* scene) {
  if (scene == _scene) return;
  Scene* old = _scene;
  // Holds the object's ownership while it is between the two scenes, until AdoptObject takes it.
  auto owned = old->ReleaseObject(this);
  for (auto& c : _components) old->UnregisterComponent(c.get());
  _scene = scene;
  for (auto& c : _components) {
    scene->RegisterComponent(c.get());
    // Components that had Awake but not yet Start must wait in the new scene's queue, since the
    // old scene no longer has them registered.
    if (c->_awoken && !c->_started) scene->QueueStart(c.get());
  }
  scene->AdoptObject(std::move(owned));
  for (Transform* child : _transform._children) child->GetGameObject().MoveToScene(scene);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // MoveToScene only goes down to children, so starting at the root keeps the whole hierarchy in
  // one scene.
  GameObject& root = obj->_transform.Root()->GetGameObject();
  root.MoveToScene(&SceneManager::PersistentScene());
}

void GameObject::MarkForDestroy() {
  if (_destroyQueued) return;
  _destroyQueued = true;
  for (Transform* child : _transform._children) child->GetGameObject().MarkForDestroy();
}

void GameObject::Destroy(GameObject* obj) {
  if (!obj || obj->_destroyQueued) return;
  // Only the top object is queued. Its children are just flagged, so a later Destroy on one of
  // them returns early instead of queueing it separately.
  obj->_scene->QueueDestroy(obj);
  obj->MarkForDestroy();
}

void GameObject::DestroyComponent(Component* c) {
  if (!c || !c->IsAlive()) return;
  c->GetGameObject()._scene->QueueDestroy(c);
}

} // namespace Engine
