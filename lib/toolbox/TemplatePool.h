#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeKey.h"
#include "lib/toolbox/GenericPool.h"

#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Kiv::Toolbox {

// Hands out active clones of templates and takes them back inactive, one GenericPool per
// template (keyed on the template's address). T is Engine::GameObject or a component type
// on the template's root. The owner calls Clear when its scene or itself goes away.
template <typename T> class TemplatePool {
  static_assert(std::is_same_v<T, Engine::GameObject> || std::is_base_of_v<Engine::Component, T>,
                "TemplatePool hands out game objects or components");

public:
  // A pooled clone, with a handle that tells whether something else (a scene unload)
  // destroyed it meanwhile. A dead clone never equals a live one at a reused address.
  struct Instance {
    T* Ptr = nullptr;
    Engine::Handle<T> Life;
    bool operator==(const Instance& other) const { return Ptr == other.Ptr && Life == other.Life; }
  };
  using Pool = GenericPool<Instance>;

  TemplatePool() = default;
  TemplatePool(const TemplatePool&) = delete;
  TemplatePool& operator=(const TemplatePool&) = delete;

  T* Get(const Engine::Template& source) {
    Pool& pool = PoolFor(source);
    Instance instance = pool.Get();
    // A free clone may have died with its scene; those are dropped, not handed out.
    while (!instance.Life) {
      pool.Forget(instance);
      instance = pool.Get();
    }
    GameObjectOf(*instance.Ptr).SetActive(true);
    Remember(instance.Ptr, pool);
    return instance.Ptr;
  }

  void Put(T* instance) {
    if (!instance) return;
    GameObjectOf(*instance).SetActive(false);
    auto node = _activeInstances.extract(instance);
    if (node.empty()) {
      Engine::Log::Error("Putting an instance that was not taken from this pool: '{}'", GameObjectOf(*instance).Name());
      return;
    }
    Pool* pool = node.mapped();
    _spareNodes.push_back(std::move(node));
    pool->Pool(Instance{instance, Engine::Handle<T>(instance)});
  }

  // Hands out and takes back count clones, so that count can be out at once without cloning
  // in play: start-up pays for them instead of a frame.
  void Prewarm(const Engine::Template& source, size_t count) {
    std::vector<T*> taken;
    taken.reserve(count);
    for (size_t i = 0; i < count; ++i) taken.push_back(Get(source));
    for (T* instance : taken) Put(instance);
  }

  // Takes everything back (without deactivating it), destroys every clone, forgets all.
  void Clear() {
    for (auto& [source, pool] : _pools) pool->ClearPool();
    _pools.clear();
    _activeInstances.clear();
    _spareNodes.clear();
    _nodeCount = 0;
  }

  size_t TemplateCount() const { return _pools.size(); }
  size_t ActiveCount() const { return _activeInstances.size(); }

private:
  using ActiveMap = std::unordered_map<T*, Pool*>;

  static Engine::GameObject& GameObjectOf(T& instance) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
      return instance;
    else
      return instance.GetGameObject();
  }

  static Instance CloneOf(const Engine::Template& source) {
    Engine::GameObject* clone = source.Clone();
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return Instance{clone, Engine::Handle<T>(clone)};
    } else {
      T* component = clone->GetComponent<T>();
      if (!component) {
        Engine::GameObject::Destroy(clone);
        throw std::invalid_argument(
            fmt::format("Template '{}' has no component {}", source.Name(), Engine::TypeKeyOf<T>().Name));
      }
      return Instance{component, Engine::Handle<T>(component)};
    }
  }

  static void DestroyClone(const Instance& instance) {
    if (instance.Life) Engine::GameObject::Destroy(&GameObjectOf(*instance.Ptr));
  }

  Pool& PoolFor(const Engine::Template& source) {
    auto it = _pools.find(&source);
    if (it != _pools.end()) return *it->second;
    auto pool = std::make_unique<Pool>([this, &source] { return MakeClone(source); }, &DestroyClone);
    return *_pools.emplace(&source, std::move(pool)).first->second;
  }

  // Each clone brings a spare map node and room for it, so taking any free clone later, of
  // whichever template, finds a node to reuse and never touches the heap.
  Instance MakeClone(const Engine::Template& source) {
    Instance instance = CloneOf(source);
    ++_nodeCount;
    // Grown only, never rehashed smaller, so inserting a reused node never rehashes.
    if (_activeInstances.bucket_count() < _nodeCount) _activeInstances.reserve(2 * _nodeCount);
    Detail::ReserveAtLeast(_spareNodes, _nodeCount);
    auto slot = _activeInstances.try_emplace(nullptr, nullptr).first;
    _spareNodes.push_back(_activeInstances.extract(slot));
    return instance;
  }

  // Reuses the map nodes of earlier puts, so a warm pool allocates nothing.
  void Remember(T* instance, Pool& pool) {
    if (_spareNodes.empty()) {
      _activeInstances.insert_or_assign(instance, &pool);
      return;
    }
    typename ActiveMap::node_type node = std::move(_spareNodes.back());
    _spareNodes.pop_back();
    node.key() = instance;
    node.mapped() = &pool;
    auto result = _activeInstances.insert(std::move(node));
    // A stale entry of a clone destroyed while out, whose address came back.
    if (!result.inserted) {
      result.position->second = &pool;
      _spareNodes.push_back(std::move(result.node));
    }
  }

  std::unordered_map<const Engine::Template*, std::unique_ptr<Pool>> _pools;
  ActiveMap _activeInstances;
  std::vector<typename ActiveMap::node_type> _spareNodes;
  size_t _nodeCount = 0;
};

} // namespace Kiv::Toolbox
