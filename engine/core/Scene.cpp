#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

// Room for a busy frame's destruction (a wave's dead, a blast's debris) from the start.
Scene::Scene(std::string name) : _name(std::move(name)) {
  constexpr size_t reservedDestroys = 64;
  for (auto* v : {&_destroyQueue, &_flushingObjects}) v->reserve(reservedDestroys);
  for (auto* v : {&_componentDestroyQueue, &_flushingComponents}) v->reserve(reservedDestroys);
}

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::AddObject(std::string name) {
  _objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this)));
  return _objects.back().get();
}

void Scene::AdoptObject(std::unique_ptr<GameObject> obj) { _objects.push_back(std::move(obj)); }

std::unique_ptr<GameObject> Scene::ReleaseObject(GameObject* obj) {
  auto it = std::find_if(_objects.begin(), _objects.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it == _objects.end()) return nullptr;
  auto owned = std::move(*it);
  _objects.erase(it);
  return owned;
}

namespace {
constexpr unsigned char UnusedBit(size_t pass) { return static_cast<unsigned char>(1u << pass); }
} // namespace

void Scene::RegisterComponent(Component* c) {
  _components.push_back(c);
  for (size_t pass = 0; pass < PassCount; ++pass)
    if (!(c->_unused & UnusedBit(pass))) _passes[pass].push_back(c);
}

void Scene::UnregisterComponent(Component* c) {
  std::erase(_components, c);
  std::erase(_pendingStart, c);
  c->_startQueued = false;
  for (auto& listed : _passes) std::erase(listed, c);
}

void Scene::RootObjects(std::vector<GameObject*>& out) const {
  for (const auto& o : _objects)
    if (!o->GetTransform().Parent()) out.push_back(o.get());
}

void Scene::RunStarts() {
  // Start may create objects that queue their own Start; those run in this pass too.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    if (!c->IsActiveAndEnabled()) continue;
    c->_started = true;
    c->Start();
  }
  // Inactive ones leave the list and come back when they are activated or enabled.
  std::erase_if(_pendingStart, [](Component* c) {
    const bool leave = c->_started || !c->IsActiveAndEnabled();
    if (leave) c->_startQueued = false;
    return leave;
  });
}

void Scene::RunFixedUpdate() { RunPass(FixedUpdatePass, &Component::FixedUpdate); }
void Scene::RunUpdate() { RunPass(UpdatePass, &Component::Update); }
void Scene::RunLateUpdate() { RunPass(LateUpdatePass, &Component::LateUpdate); }

void Scene::RunPass(Pass pass, Component::Callback callback) {
  std::vector<Component*>& listed = _passes[pass];
  const unsigned char unused = UnusedBit(pass);
  bool prune = false;
  const size_t n = listed.size();
  for (size_t i = 0; i < n && i < listed.size(); ++i) {
    Component* c = listed[i];
    // A default that marked itself unused on an earlier call leaves the list after this pass.
    if (c->_unused & unused) {
      prune = true;
      continue;
    }
    if (c->_started && c->IsActiveAndEnabled()) (c->*callback)();
  }
  if (prune) std::erase_if(listed, [unused](Component* c) { return c->_unused & unused; });
}

void Scene::BroadcastApplicationPause(bool paused) {
  const size_t n = _components.size();
  for (size_t i = 0; i < n && i < _components.size(); ++i)
    if (_components[i]->IsActiveAndEnabled()) _components[i]->OnApplicationPause(paused);
}

void Scene::DestroyNow(GameObject* obj) {
  // Children first, so a parent's OnDestroy still finds a consistent (if emptied) hierarchy.
  while (!obj->_transform._children.empty()) DestroyNow(&obj->_transform._children.back()->GetGameObject());
  for (auto& c : obj->_components) {
    obj->Deactivate(*c);
    if (c->_awoken) c->OnDestroy();
    c->MarkDestroyed();
    UnregisterComponent(c.get());
  }
  obj->_transform.DetachFromParent();
  obj->MarkDestroyed();
  auto owned = ReleaseObject(obj); // freed here, after every callback ran
}

void Scene::FlushDestroyed() {
  // Destruction callbacks may queue more destruction; loop until the queues stay empty.
  while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
    // Swapped with the spare lists, so both keep their room and destroying in play never allocates.
    std::vector<Component*>& components = _flushingComponents;
    components.swap(_componentDestroyQueue);
    for (Component* c : components) {
      if (!c->IsAlive()) continue;
      GameObject& go = c->GetGameObject();
      go.Deactivate(*c);
      if (c->_awoken) c->OnDestroy();
      c->MarkDestroyed();
      UnregisterComponent(c);
      std::erase_if(go._components, [c](const auto& p) { return p.get() == c; });
    }
    components.clear();
    std::vector<GameObject*>& objects = _flushingObjects;
    objects.swap(_destroyQueue);
    for (GameObject* obj : objects) {
      // The object may already be gone with a destroyed parent, or have moved scenes.
      bool owned = std::any_of(_objects.begin(), _objects.end(), [obj](const auto& p) { return p.get() == obj; });
      if (owned) DestroyNow(obj);
    }
    objects.clear();
  }
}

void Scene::DestroyAll() {
  if (_destroyingAll) return;
  _destroyingAll = true;
  // Every callback first, while all objects still exist; memory afterwards.
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* obj = _objects[i].get();
    for (auto& c : obj->_components) obj->Deactivate(*c);
  }
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* obj = _objects[i].get();
    for (size_t k = 0; k < obj->_components.size(); ++k) {
      Component* c = obj->_components[k].get();
      if (c->_awoken && c->IsAlive()) c->OnDestroy();
      c->MarkDestroyed();
    }
    obj->MarkDestroyed();
  }
  for (auto& o : _objects) {
    o->_transform._children.clear();
    o->_transform._parent = nullptr;
  }
  _components.clear();
  for (auto& listed : _passes) listed.clear();
  _pendingStart.clear();
  _destroyQueue.clear();
  _componentDestroyQueue.clear();
  _objects.clear();
  _destroyingAll = false;
}

} // namespace Engine
