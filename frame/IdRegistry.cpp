/*
 * Keeps objects in one list per type, searched from the front, and refuses a second object under
 * the same type and id. Get and Remove report a missing entry by null or false instead of
 * throwing.
 */
#include "frame/IdRegistry.h"

#include "frame/InjectionError.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kiv::Injection {

void IdRegistry::Add(void* obj, Engine::TypeKey type, std::string_view id) {
  if (Get(type, id))
    throw InjectionError(fmt::format("Object {0} with id {1} already registered in injector", type.Name, id));
  _objects[type].emplace_back(std::string(id), obj);
}

void* IdRegistry::Get(Engine::TypeKey type, std::string_view id) const {
  auto it = _objects.find(type);
  if (it == _objects.end()) return nullptr;
  for (const auto& [entryId, obj] : it->second)
    if (entryId == id) return obj;
  return nullptr;
}

bool IdRegistry::Remove(void* obj, Engine::TypeKey type) {
  auto it = _objects.find(type);
  if (it == _objects.end()) return false;
  auto& entries = it->second;
  // Matches by address, not id, so an object bound under two ids loses only the earlier entry per
  // call.
  auto found = std::find_if(entries.begin(), entries.end(), [obj](const auto& e) { return e.second == obj; });
  if (found == entries.end()) return false;
  entries.erase(found);
  // Kept when emptied, as in Registry.
  return true;
}

} // namespace Kiv::Injection
