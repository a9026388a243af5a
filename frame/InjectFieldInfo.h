#pragma once
#include "engine/core/TypeKey.h"

#include <string>
#include <string_view>

namespace Kiv::Injection {

// One injection point of a class: the slot's wanted type (matched exactly), the optional id
// and a setter that writes the slot of an object given as a pointer to that class.
struct InjectFieldInfo {
  Engine::TypeKey Type;
  std::string Id;
  std::string_view Name;
  void (*Set)(void* self, void* value) = nullptr;
};

} // namespace Kiv::Injection
