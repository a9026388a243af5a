#pragma once
#include "engine/core/TypeKey.h"

#include <unordered_map>
#include <vector>

namespace Kiv::Injection {

// Objects bound without an id: per type key, in the order bound.
class Registry {
public:
  // Throws InjectionError when this very object is already bound under the type.
  void Add(void* obj, Engine::TypeKey type);
  // The object bound first; warns when the lookup is ambiguous.
  void* Get(Engine::TypeKey type) const;
  bool Remove(void* obj, Engine::TypeKey type);

private:
  std::unordered_map<Engine::TypeKey, std::vector<void*>, Engine::TypeKeyHash> _objects;
};

} // namespace Kiv::Injection
