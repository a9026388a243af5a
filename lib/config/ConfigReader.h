#pragma once
#include "lib/config/ConfigError.h"
#include "lib/config/Range.h"

#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Kiv::Config {

// A read-only view of one object of a designer JSON file. A field that is absent takes its
// default; a field that is present but unusable (wrong type, out of range, unknown name)
// throws ConfigError naming the file, the dotted field path and the value.
class ConfigReader {
public:
  using Json = nlohmann::ordered_json;

  // Reads <directory>/<family>.json; throws ConfigError when it is missing or not JSON.
  static ConfigReader Open(const std::filesystem::path& directory, std::string_view family);
  // Text already in memory; file names the source in messages.
  static ConfigReader Parse(std::string_view text, std::string file);

  const std::string& File() const;
  // Dotted path of this object ("kinds[2]"); empty at the file's root.
  const std::string& Path() const { return _path; }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  // Supported T: bool, int, float, double, std::string.
  template <typename T> T Field(std::string_view name, T fallback) const;
  template <typename T> T Field(std::string_view name, T fallback, const Range<T>& range) const;
  // A field without a default: absent is an error too.
  template <typename T> T Required(std::string_view name) const;
  template <typename T> T Required(std::string_view name, const Range<T>& range) const;

  // A nested object; absent reads as an empty one, so all its fields take their defaults.
  ConfigReader Child(std::string_view name) const;
  // A list of objects; absent reads as an empty list.
  std::vector<ConfigReader> Items(std::string_view name) const;
  // A list of plain values; absent reads as an empty list.
  template <typename T> std::vector<T> List(std::string_view name) const;

  // A name that lookup resolves to a pointer (null when unknown); what names the kind of
  // thing referred to in the message ("template").
  template <typename Lookup> auto Reference(std::string_view name, std::string_view what, Lookup&& lookup) const;
  // The same, but an absent field gives a null pointer.
  template <typename Lookup>
  auto OptionalReference(std::string_view name, std::string_view what, Lookup&& lookup) const;

  // For checks of the family's own: throws about field name (its value, or that it is missing).
  [[noreturn]] void Fail(std::string_view name, std::string_view expected) const;

private:
  struct Document;
  ConfigReader(std::shared_ptr<const Document> doc, const Json* node, std::string path);

  const Json* Find(std::string_view name) const;
  std::string PathOf(std::string_view name) const;
  [[noreturn]] void FailValue(const std::string& path, const Json* value, std::string_view expected) const;

  static bool Convert(const Json& v, bool& out);
  static bool Convert(const Json& v, int& out);
  static bool Convert(const Json& v, float& out);
  static bool Convert(const Json& v, double& out);
  static bool Convert(const Json& v, std::string& out);
  static const char* Expected(bool);
  static const char* Expected(int);
  static const char* Expected(float);
  static const char* Expected(double);
  static const char* Expected(const std::string&);
  template <typename T> static std::string Describe(const Range<T>& range);
  template <typename T> T Read(const std::string& path, const Json& value) const;

  std::shared_ptr<const Document> _doc;
  const Json* _node;
  std::string _path;
};

// Reads one configuration family into its typed object: T provides static T Read(const ConfigReader&).
template <typename T> T Load(const std::filesystem::path& directory, std::string_view family) {
  return T::Read(ConfigReader::Open(directory, family));
}

template <typename T> T ConfigReader::Read(const std::string& path, const Json& value) const {
  T out{};
  if (!Convert(value, out)) FailValue(path, &value, Expected(out));
  return out;
}

template <typename T> std::string ConfigReader::Describe(const Range<T>& range) {
  if (range.Min && range.Max) return fmt::format("between {} and {}", *range.Min, *range.Max);
  if (range.Min) return fmt::format("at least {}", *range.Min);
  return fmt::format("at most {}", *range.Max);
}

template <typename T> T ConfigReader::Field(std::string_view name, T fallback) const {
  const Json* value = Find(name);
  return value ? Read<T>(PathOf(name), *value) : fallback;
}

template <typename T> T ConfigReader::Field(std::string_view name, T fallback, const Range<T>& range) const {
  const Json* value = Find(name);
  if (!value) return fallback;
  T out = Read<T>(PathOf(name), *value);
  if (!range.Contains(out)) FailValue(PathOf(name), value, Describe(range));
  return out;
}

template <typename T> T ConfigReader::Required(std::string_view name) const {
  const Json* value = Find(name);
  if (!value) FailValue(PathOf(name), nullptr, Expected(T{}));
  return Read<T>(PathOf(name), *value);
}

template <typename T> T ConfigReader::Required(std::string_view name, const Range<T>& range) const {
  if (!Has(name)) FailValue(PathOf(name), nullptr, Describe(range));
  return Field<T>(name, T{}, range);
}

template <typename T> std::vector<T> ConfigReader::List(std::string_view name) const {
  std::vector<T> out;
  const Json* value = Find(name);
  if (!value) return out;
  const std::string path = PathOf(name);
  if (!value->is_array()) FailValue(path, value, "a list");
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) out.push_back(Read<T>(fmt::format("{}[{}]", path, i), (*value)[i]));
  return out;
}

template <typename Lookup>
auto ConfigReader::Reference(std::string_view name, std::string_view what, Lookup&& lookup) const {
  const std::string key = Required<std::string>(name);
  auto found = lookup(key);
  if (!found) FailValue(PathOf(name), Find(name), fmt::format("the name of a known {}", what));
  return found;
}

template <typename Lookup>
auto ConfigReader::OptionalReference(std::string_view name, std::string_view what, Lookup&& lookup) const {
  return Has(name) ? Reference(name, what, std::forward<Lookup>(lookup)) : decltype(lookup(std::string{})){};
}

} // namespace Kiv::Config
