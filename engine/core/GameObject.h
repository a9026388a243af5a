#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

/// A named node of a scene: a transform plus components. Create objects through Create (into
/// the active scene); destroy them through Destroy, which takes effect at the end of the frame.
class GameObject : public Object {
public:
  /// A new object in the active scene (or in the parent's scene), active unless told otherwise.
  static GameObject* Create(std::string name, Transform* parent = nullptr, bool active = true);
  /// Deferred: the object stays as it is until the end of the frame, then it and its children
  /// are disabled and destroyed.
  static void Destroy(GameObject* obj);
  /// Moves the object's root hierarchy into the persistent scene, which survives loads.
  static void DontDestroyOnLoad(GameObject* obj);

  /// Owned by its scene; destroyed through Destroy.
  ~GameObject() override;

  /// Names are free text and need not be unique.
  const std::string& Name() const { return _name; }
  /// Renames the object.
  void SetName(std::string name) { _name = std::move(name); }
  /// The object's own transform.
  Transform& GetTransform() { return _transform; }
  /// The object's own transform, read-only.
  const Transform& GetTransform() const { return _transform; }
  /// The scene that owns it.
  Scene* GetScene() const { return _scene; }

  /// Physics and culling layer, 0..31 (see Layers).
  int Layer() const { return _layer; }
  /// Sets the layer for physics filtering and camera culling masks.
  void SetLayer(int layer) { _layer = layer; }

  /// Its own switch, whatever its parents'.
  bool ActiveSelf() const { return _activeSelf; }
  /// Active itself and every parent: its components run.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Calls OnEnable or OnDisable on the components (children included) whose running changes.
  void SetActive(bool active);

  /// Makes and attaches a T from args; Awake and OnEnable run now when the object is active.
  template <typename T, typename... Args> T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component&>(*raw)._unused = Component::UnusedCallbacksOf<T>();
    Attach(std::move(c));
    return raw;
  }

  /// The first live component of type T (or derived), or null.
  template <typename T> T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }

  /// The first T on this object or below, depth first; inactive objects only when asked.
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children())
      if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  /// Appends every T on this object and below, depth first; inactive objects only when asked.
  template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    for (Transform* child : _transform.Children())
      child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
  }

  /// The first T on this object or a parent, nearest first.
  template <typename T> T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
      if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  /// Removes one component at the end of the frame.
  static void DestroyComponent(Component* c);

  /// Every attached component in attach order, those waiting for destruction included.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
  friend class Transform;
  friend class Scene;
  GameObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged();
  void RefreshActiveInHierarchy(bool notify);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void MoveToScene(Scene* scene);
  void MarkForDestroy();

  std::string _name;
  Scene* _scene;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyQueued = false;
};

} // namespace Engine
