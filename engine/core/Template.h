#pragma once
#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace Engine {

// A named builder of object hierarchies (a prefab). Build makes a fresh, inactive hierarchy;
// Clone builds and activates it. Pools key on the template's address, its identity.
class Template {
public:
  using Builder = std::function<void(GameObject& root)>;
  Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  const std::string& Name() const { return _name; }
  GameObject* Build(Transform* parent = nullptr) const;
  GameObject* Clone(Transform* parent = nullptr) const;

private:
  std::string _name;
  Builder _builder;
};

// The registry of templates by name (the built-in resource folder).
class Templates {
public:
  static const Template& Register(const std::string& name, Template::Builder builder);
  // None when missing.
  static const Template* Find(const std::string& name);
  // Throws std::runtime_error "Missing template '<name>'" when missing.
  static const Template& Get(const std::string& name);
  static void Clear();
};

} // namespace Engine
