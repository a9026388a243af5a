#pragma once
#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace Engine {

/// A named builder of object hierarchies (a prefab). Build makes a fresh, inactive hierarchy;
/// Clone builds and activates it. Pools key on the template's address, its identity.
class Template {
public:
  /// Fills an inactive root, named after the template, with components and children.
  using Builder = std::function<void(GameObject& root)>;
  /// Prefer Templates::Register, which gives the template a lasting address.
  Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  /// The registered name.
  const std::string& Name() const { return _name; }
  /// A fresh hierarchy, left inactive, under parent (or at the root of the active scene).
  GameObject* Build(Transform* parent = nullptr) const;
  /// Build, then activate: Awake and OnEnable run now.
  GameObject* Clone(Transform* parent = nullptr) const;

private:
  std::string _name;
  Builder _builder;
};

/// The registry of templates by name (the built-in resource folder).
class Templates {
public:
  /// Registers a builder; registering a name again replaces the builder and keeps the address.
  static const Template& Register(const std::string& name, Template::Builder builder);
  /// None when missing.
  static const Template* Find(const std::string& name);
  /// Throws std::runtime_error "Missing template '<name>'" when missing.
  static const Template& Get(const std::string& name);
  /// Forgets every template.
  static void Clear();
};

} // namespace Engine
