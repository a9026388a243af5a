#pragma once
#include "lib/config/ConfigReader.h"

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Kiv::Config {

// A configuration asset type says what it is called in messages: static constexpr
// std::string_view AssetKind = "pick-up kind".
template <typename T>
concept NamedAsset = requires {
  { T::AssetKind } -> std::convertible_to<std::string_view>;
};

// Every configuration asset, by type and name. Readers fill one registry up front; from then on
// it is read-only, so the addresses it hands out stay valid as long as it lives. References
// between assets resolve through it, and a name it does not know is a ConfigError naming the
// file, the field and the name.
class ConfigRegistry {
public:
  ConfigRegistry() = default;
  ConfigRegistry(const ConfigRegistry&) = delete;
  ConfigRegistry& operator=(const ConfigRegistry&) = delete;

  // A new asset the registry owns, for its reader to fill. Throws std::logic_error when the name
  // is taken: readers refuse duplicate names with a message of their own first.
  template <NamedAsset T> T& Emplace(std::string name);
  // Names an asset that lives inside one the registry owns (an entry of its list).
  template <NamedAsset T> void AddPart(std::string name, const T& part);

  // Null when there is none of that name.
  template <NamedAsset T> const T* Find(std::string_view name) const;
  // Throws std::out_of_range when there is none of that name.
  template <NamedAsset T> const T& Get(std::string_view name) const;
  // Every asset of the type, in the order they were added.
  template <NamedAsset T> std::vector<const T*> All() const;

  // The asset that key names, read from field of reader: throws "<file>: <field>: no <kind>
  // named '<key>'" when there is none. Field may be a list element ("tiles[2]").
  template <NamedAsset T>
  const T& Resolve(const ConfigReader& reader, std::string_view field, std::string_view key) const;
  // The same with the name read from the string field (a missing field is an error).
  template <NamedAsset T> const T& Resolve(const ConfigReader& reader, std::string_view field) const;
  // The same, but an absent field gives null.
  template <NamedAsset T> const T* ResolveOptional(const ConfigReader& reader, std::string_view field) const;

private:
  struct Table {
    std::map<std::string, const void*, std::less<>> ByName;
    std::vector<const void*> InOrder;
  };

  void Add(std::type_index type, std::string_view kind, std::string name, const void* asset);
  const void* FindIn(std::type_index type, std::string_view name) const;
  const Table* TableOf(std::type_index type) const;
  [[noreturn]] static void FailMissing(const ConfigReader& reader, std::string_view field, std::string_view kind,
                                       std::string_view key);

  std::unordered_map<std::type_index, Table> _tables;
  std::vector<std::shared_ptr<const void>> _owned;
};

template <NamedAsset T> T& ConfigRegistry::Emplace(std::string name) {
  auto asset = std::make_shared<T>();
  Add(typeid(T), T::AssetKind, std::move(name), asset.get());
  _owned.push_back(asset);
  return *asset;
}

template <NamedAsset T> void ConfigRegistry::AddPart(std::string name, const T& part) {
  Add(typeid(T), T::AssetKind, std::move(name), &part);
}

template <NamedAsset T> const T* ConfigRegistry::Find(std::string_view name) const {
  return static_cast<const T*>(FindIn(typeid(T), name));
}

template <NamedAsset T> const T& ConfigRegistry::Get(std::string_view name) const {
  if (const T* asset = Find<T>(name)) return *asset;
  throw std::out_of_range(fmt::format("no {} named '{}' is configured", T::AssetKind, name));
}

template <NamedAsset T> std::vector<const T*> ConfigRegistry::All() const {
  std::vector<const T*> out;
  if (const Table* table = TableOf(typeid(T)))
    for (const void* asset : table->InOrder) out.push_back(static_cast<const T*>(asset));
  return out;
}

template <NamedAsset T>
const T& ConfigRegistry::Resolve(const ConfigReader& reader, std::string_view field, std::string_view key) const {
  if (const T* asset = Find<T>(key)) return *asset;
  FailMissing(reader, field, T::AssetKind, key);
}

template <NamedAsset T> const T& ConfigRegistry::Resolve(const ConfigReader& reader, std::string_view field) const {
  return Resolve<T>(reader, field, reader.Required<std::string>(field));
}

template <NamedAsset T>
const T* ConfigRegistry::ResolveOptional(const ConfigReader& reader, std::string_view field) const {
  return reader.Has(field) ? &Resolve<T>(reader, field) : nullptr;
}

} // namespace Kiv::Config
