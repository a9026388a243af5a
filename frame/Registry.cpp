/*
 * Keeps a list of objects per type key, compared by address, so different objects may share a type
 * but one object cannot be added twice under it.
 */
#include "frame/Registry.h"

#include "engine/core/Log.h"
#include "frame/InjectionError.h"

#include <algorithm>

namespace Kiv::Injection {

void Registry::Add(void* obj, Engine::TypeKey type) {
  auto it = _objects.find(type);
  if (it != _objects.end() && std::find(it->second.begin(), it->second.end(), obj) != it->second.end())
    throw InjectionError(fmt::format("Object {0} already registered in injector", type.Name));
  _objects[type].push_back(obj);
}

void* Registry::Get(Engine::TypeKey type) const {
  auto it = _objects.find(type);
  // A key can remain with an empty list after Remove.
  if (it == _objects.end() || it->second.empty()) return nullptr;
  if (it->second.size() > 1)
    Engine::Log::Warning("More than one object of type {0} found in injector, return first element", type.Name);
  return it->second.front();
}

bool Registry::Remove(void* obj, Engine::TypeKey type) {
  auto it = _objects.find(type);
  if (it == _objects.end()) return false;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), obj);
  if (found == list.end()) return false;
  // Erasing keeps the bind order: with A then B bound, Get warns and returns A; once A is removed
  // it returns B without a warning.
  list.erase(found);
  // The emptied list is kept: types come and go with every scene, and its buffer is reused.
  return true;
}

} // namespace Kiv::Injection
