/*
 * Parses JSON text into one shared Document and hands out light readers, each pointing at an
 * object inside it. Open reads the bytes and passes them to Parse, which accepts only an object at
 * the root; Child and Items then step down, extending the path that error messages show. Every
 * reader shares ownership of the Document, so its node pointer outlives the reader it came from.
 * The Convert overloads decide which JSON values fit a C++ type.
 */
#include "lib/config/ConfigReader.h"

#include "lib/config/ShortText.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Kiv::Config {
namespace {
// Designer files nest a few levels; a document nested thousands deep would only exhaust the
// stack while the parser copies it, so it is refused as it is read.
constexpr int MaxDepth = 256;
} // namespace

// Shared as const once parsed: readers hold raw pointers into Root, which a later change could
// invalidate.
struct ConfigReader::Document {
  std::string File;
  Json Root;
};

ConfigReader::ConfigReader(std::shared_ptr<const Document> doc, const Json* node, std::string path)
    : _doc(std::move(doc)), _node(node), _path(std::move(path)) {}

ConfigReader ConfigReader::Open(const std::filesystem::path& directory, std::string_view family) {
  const std::filesystem::path path = directory / (std::string(family) + ".json");
  const std::string file = path.generic_string();
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a path that cannot be examined
  // also ends as a ConfigError.
  if (!std::filesystem::is_regular_file(path, ec)) throw ConfigError(file + ": file is missing");
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Tests in rather than text, since inserting an empty file sets failbit on text; an empty file
  // passes here and Parse refuses it as invalid JSON.
  if (!in) throw ConfigError(file + ": cannot read the file");
  return Parse(text.str(), file);
}

ConfigReader ConfigReader::Parse(std::string_view text, std::string file) {
  auto doc = std::make_shared<Document>();
  doc->File = std::move(file);
  try {
    // ConfigError is not a Json::exception, so the depth message passes the catch below unchanged.
    // Returning true keeps the parsed value.
    doc->Root = Json::parse(text, [&doc](int depth, Json::parse_event_t, Json&) {
      if (depth > MaxDepth) throw ConfigError(fmt::format("{}: nested more than {} levels deep", doc->File, MaxDepth));
      return true;
    });
  } catch (const Json::exception& e) {
    // The parser quotes the last token it read, which may be a whole huge string.
    throw ConfigError(doc->File + ": not valid JSON: " + ShortText(e.what(), 4 * MaxShownLength));
  }
  if (!doc->Root.is_object())
    throw ConfigError(doc->File + ": the file holds " + ShortJson(doc->Root) + ", expected an object");
  // Taken before doc is moved from in the next statement, where argument evaluation order is not
  // fixed.
  const Json* root = &doc->Root;
  return ConfigReader(std::move(doc), root, "");
}

const std::string& ConfigReader::File() const { return _doc->File; }

// An explicit JSON null counts as present, so it fails the type check instead of taking the
// default.
const ConfigReader::Json* ConfigReader::Find(std::string_view name) const {
  auto it = _node->find(name);
  return it == _node->end() ? nullptr : &*it;
}

std::string ConfigReader::FieldPath(std::string_view name) const {
  return _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name);
}

void ConfigReader::FailValue(const std::string& path, const Json* value, std::string_view expected) const {
  if (!value) throw ConfigError(fmt::format("{}: field '{}' is missing, expected {}", File(), path, expected));
  throw ConfigError(fmt::format("{}: field '{}' has value {}, expected {}", File(), path, ShortJson(*value), expected));
}

void ConfigReader::Fail(std::string_view name, std::string_view expected) const {
  FailValue(FieldPath(name), Find(name), expected);
}

ConfigReader ConfigReader::Child(std::string_view name) const {
  // Static because the returned reader keeps a pointer to it, and it belongs to no Document.
  static const Json empty = Json::object();
  const Json* value = Find(name);
  if (!value) return ConfigReader(_doc, &empty, FieldPath(name));
  if (!value->is_object()) FailValue(FieldPath(name), value, "an object");
  return ConfigReader(_doc, value, FieldPath(name));
}

std::vector<ConfigReader> ConfigReader::Items(std::string_view name) const {
  std::vector<ConfigReader> out;
  const Json* value = Find(name);
  if (!value) return out;
  const std::string path = FieldPath(name);
  if (!value->is_array()) FailValue(path, value, "a list");
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    std::string itemPath = fmt::format("{}[{}]", path, i);
    const Json& item = (*value)[i];
    if (!item.is_object()) FailValue(itemPath, &item, "an object");
    out.push_back(ConfigReader(_doc, &item, std::move(itemPath)));
  }
  return out;
}

bool ConfigReader::Convert(const Json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

// Both 3 and 3.0 read as 3, while 3.5 fails the floor test. The limits are checked before the
// cast, as converting an out-of-range double to int is undefined.
bool ConfigReader::Convert(const Json& v, int& out) {
  double d = 0;
  if (!Convert(v, d) || d != std::floor(d)) return false;
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
  out = v.is_number_float() ? static_cast<int>(d) : v.get<int>();
  return true;
}

bool ConfigReader::Convert(const Json& v, float& out) {
  double d = 0;
  // 1e39 is a finite double but beyond the largest float, so it is refused here rather than
  // converted.
  if (!Convert(v, d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool ConfigReader::Convert(const Json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

bool ConfigReader::Convert(const Json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

// The argument's value is ignored; its type alone picks the overload.
const char* ConfigReader::Expected(bool) { return "true or false"; }
const char* ConfigReader::Expected(int) { return "a whole number"; }
const char* ConfigReader::Expected(float) { return "a number"; }
const char* ConfigReader::Expected(double) { return "a number"; }
const char* ConfigReader::Expected(const std::string&) { return "a string"; }

} // namespace Kiv::Config
