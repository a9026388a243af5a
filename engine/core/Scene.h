#pragma once
#include "engine/core/GameObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A loaded scene: owns its game objects and runs their components' callbacks.
class Scene {
public:
  /// An empty scene; SceneManager makes them.
  explicit Scene(std::string name);
  /// Destroys whatever DestroyAll left.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The name it was registered and loaded under.
  const std::string& Name() const { return _name; }
  /// Appends the objects without a parent.
  void RootObjects(std::vector<GameObject*>& out) const;
  /// Objects in the scene, at every depth.
  size_t ObjectCount() const { return _objects.size(); }

  /// The first live T, enabled on an active object unless includeInactive.
  template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _components)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive() && (includeInactive || c->IsActiveAndEnabled())) return t;
    return nullptr;
  }

  /// Start on components that have not started yet; called by the frame loop.
  void RunStarts();
  /// FixedUpdate on running components; called by the frame loop.
  void RunFixedUpdate();
  /// Update on running components; called by the frame loop.
  void RunUpdate();
  /// LateUpdate on running components; called by the frame loop.
  void RunLateUpdate();
  /// OnApplicationPause on running components.
  void BroadcastApplicationPause(bool paused);
  /// Destroys what was destroyed this frame; called by the frame loop at its end.
  void FlushDestroyed();
  /// Calls OnDisable and OnDestroy on everything; memory goes with the scene.
  void DestroyAll();

private:
  friend class GameObject;
  friend class Component;
  GameObject* AddObject(std::string name);
  void AdoptObject(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> ReleaseObject(GameObject* obj);
  enum Pass : size_t { FixedUpdatePass, UpdatePass, LateUpdatePass, PassCount };
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void RunPass(Pass pass, Component::Callback callback);
  // Only active, enabled components wait in the list, so pooled objects cost nothing there.
  void QueueStart(Component* c) {
    if (c->_startQueued || c->_started) return;
    c->_startQueued = true;
    _pendingStart.push_back(c);
  }
  void QueueDestroy(GameObject* obj) { _destroyQueue.push_back(obj); }
  void QueueDestroy(Component* c) { _componentDestroyQueue.push_back(c); }
  void DestroyNow(GameObject* obj);

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;
  // Per pass, in registration order, the components whose callback may do something: a
  // cave of thousands of tiles costs the passes nothing.
  std::array<std::vector<Component*>, PassCount> _passes;
  std::vector<Component*> _pendingStart;
  std::vector<GameObject*> _destroyQueue;
  std::vector<GameObject*> _flushingObjects;
  std::vector<Component*> _flushingComponents;
  std::vector<Component*> _componentDestroyQueue;
  bool _destroyingAll = false;
};

} // namespace Engine
