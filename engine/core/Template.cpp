/*
 * Stores named builders in a map taken from the current Runtime and runs them to make object
 * hierarchies. The map holds each Template behind a unique_ptr, so pointers and references from
 * Find, Get and Register survive later registrations.
 */
#include "engine/core/Template.h"

#include "engine/core/Runtime.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {
struct Registered {
  std::map<std::string, std::unique_ptr<Template>, std::less<>> ByName;
};
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
  return Runtime::Current().Part<Registered>().ByName;
}
} // namespace

GameObject* Template::Build(Transform* parent) const {
  GameObject* root = GameObject::Create(_name, parent, false);
  _builder(*root);
  return root;
}

GameObject* Template::Clone(Transform* parent) const {
  GameObject* root = Build(parent);
  // Activation waits until the builder has filled the root, so Awake runs with the components and
  // children already in place.
  root->SetActive(true);
  return root;
}

const Template& Templates::Register(const std::string& name, Template::Builder builder) {
  // operator[] adds a null slot for a new name, which is how the two cases below are told apart.
  auto& slot = Registry()[name];
  // Re-registering keeps the address, which pools use as the template's identity.
  if (slot)
    *slot = Template(name, std::move(builder));
  else
    slot = std::make_unique<Template>(name, std::move(builder));
  return *slot;
}

const Template* Templates::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

const Template& Templates::Get(const std::string& name) {
  if (const Template* t = Find(name)) return *t;
  throw std::runtime_error("Missing template '" + name + "'");
}

void Templates::Clear() { Registry().clear(); }

} // namespace Engine
