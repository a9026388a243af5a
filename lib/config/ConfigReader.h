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
// default; a field that is present but unusable (wrong type, out of range) throws ConfigError
// naming the file, the dotted field path and the value. Names of other assets resolve through
// ConfigRegistry.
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
  // Dotted path of field name of this object ("kinds[2].template"), as messages show it.
  std::string FieldPath(std::string_view name) const;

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

  // For checks of the family's own: throws about field name (its value, or that it is missing).
  [[noreturn]] void Fail(std::string_view name, std::string_view expected) const;

private:
  struct Document;
  ConfigReader(std::shared_ptr<const Document> doc, const Json* node, std::string path);

  const Json* Find(std::string_view name) const;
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
  return value ? Read<T>(FieldPath(name), *value) : fallback;
}

template <typename T> T ConfigReader::Field(std::string_view name, T fallback, const Range<T>& range) const {
  const Json* value = Find(name);
  if (!value) return fallback;
  T out = Read<T>(FieldPath(name), *value);
  if (!range.Contains(out)) FailValue(FieldPath(name), value, Describe(range));
  return out;
}

template <typename T> T ConfigReader::Required(std::string_view name) const {
  const Json* value = Find(name);
  if (!value) FailValue(FieldPath(name), nullptr, Expected(T{}));
  return Read<T>(FieldPath(name), *value);
}

template <typename T> T ConfigReader::Required(std::string_view name, const Range<T>& range) const {
  if (!Has(name)) FailValue(FieldPath(name), nullptr, Describe(range));
  return Field<T>(name, T{}, range);
}

template <typename T> std::vector<T> ConfigReader::List(std::string_view name) const {
  std::vector<T> out;
  const Json* value = Find(name);
  if (!value) return out;
  const std::string path = FieldPath(name);
  if (!value->is_array()) FailValue(path, value, "a list");
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) out.push_back(Read<T>(fmt::format("{}[{}]", path, i), (*value)[i]));
  return out;
}

} // namespace Kiv::Config
