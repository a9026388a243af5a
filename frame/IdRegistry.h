#pragma once
#include "engine/core/TypeKey.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kiv::Injection {

// Objects bound under an id: per type key, id to object, in the order bound.
class IdRegistry {
public:
  // Throws InjectionError when the id is already used under the type.
  void Add(void* obj, Engine::TypeKey type, std::string_view id);
  void* Get(Engine::TypeKey type, std::string_view id) const;
  // Removes the first entry of the type that holds the object.
  bool Remove(void* obj, Engine::TypeKey type);

private:
  using Entries = std::vector<std::pair<std::string, void*>>;
  std::unordered_map<Engine::TypeKey, Entries, Engine::TypeKeyHash> _objects;
};

} // namespace Kiv::Injection
