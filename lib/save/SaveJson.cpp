#include "lib/save/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Kiv::Save {
namespace {
[[noreturn]] void Mismatch(std::string_view path, const Json& value, std::string_view expected) {
  throw SaveFormatError(fmt::format("member '{}' holds a {}, expected {}", path, value.type_name(), expected));
}

bool ToDouble(const Json& value, double& out) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return std::isfinite(out);
}

void ReadValue(const Json& value, std::string_view path, int& out) {
  double d = 0;
  if (!ToDouble(value, d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    Mismatch(path, value, "a whole number that fits 32 bits");
  out = value.is_number_float() ? static_cast<int>(d) : value.get<int>();
}

// Anything below the largest float plus half its step rounds to a finite float.
constexpr double FloatLimit = std::numeric_limits<float>::max() + 0x1p103;

void ReadValue(const Json& value, std::string_view path, float& out) {
  double d = 0;
  if (!ToDouble(value, d) || std::abs(d) >= FloatLimit) Mismatch(path, value, "a number that fits a float");
  const double max = std::numeric_limits<float>::max();
  out = static_cast<float>(std::clamp(d, -max, max));
}

template <typename T> void ReadMap(const Json& in, std::string_view name, SaveMap<T>& value) {
  auto it = in.find(name);
  if (it == in.end()) return;
  if (!it->is_object()) Mismatch(name, *it, "an object");
  SaveMap<T> read;
  const Json::object_t& entries = it->template get_ref<const Json::object_t&>();
  read.reserve(entries.size());
  // Parsed members are unique, so appending needs none of the map's linear lookups.
  for (const auto& [key, entry] : entries) {
    T v{};
    ReadValue(entry, fmt::format("{}.{}", name, key), v);
    read.emplace_back(key, v);
  }
  value = std::move(read);
}

// Builds the document from the reader's events. The ordered object type finds a member by a
// linear search, so the library's own builder takes time quadratic in an object's size; this
// one keeps an index per open object instead.
class OrderedBuilder {
public:
  static constexpr size_t MaxDepth = 256;

  explicit OrderedBuilder(Json& root) : _root(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(Json::number_integer_t v) { return Put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v); }
  bool string(Json::string_t& v) { return Put(std::move(v)); }
  bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& name) {
    Level& top = _open.back();
    Json::object_t& members = top.Value->get_ref<Json::object_t&>();
    auto [at, added] = top.Index.try_emplace(name, members.size());
    if (added) members.emplace_back(std::move(name), nullptr);
    _slot = &(members.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
    return true;
  }

  template <typename Exception> bool parse_error(std::size_t, const std::string&, const Exception& e) { throw e; }

private:
  struct Level {
    Json* Value;
    std::unordered_map<std::string, size_t> Index; // objects only: member name to place
  };

  Json* Place(Json&& value) {
    if (_open.empty()) return &(_root = std::move(value));
    Json& top = *_open.back().Value;
    if (top.is_array()) return &top.get_ref<Json::array_t&>().emplace_back(std::move(value));
    return &(*_slot = std::move(value));
  }
  bool Put(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    // Growing an object copies its members, deep ones recursively: a record nested thousands
    // deep would exhaust the stack, and no record of ours nests more than a few levels.
    if (_open.size() >= MaxDepth)
      throw SaveFormatError(fmt::format("the text nests more than {} levels deep", MaxDepth));
    _open.push_back({Place(std::move(container)), {}});
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::vector<Level> _open;
  Json* _slot = nullptr;
};

// A map's keys are unique, so its entries are appended in order without a lookup each.
template <typename T, typename ToJson> Json ObjectOf(const SaveMap<T>& map, ToJson toJson) {
  Json out = Json::object();
  Json::object_t& members = out.get_ref<Json::object_t&>();
  members.reserve(map.size());
  for (const auto& [key, value] : map) members.emplace_back(key, toJson(value));
  return out;
}

template <typename T> void ReadScalar(const Json& in, std::string_view name, T& value) {
  auto it = in.find(name);
  if (it != in.end()) ReadValue(*it, name, value);
}
} // namespace

Json ParseSave(std::string_view text) {
  Json root;
  OrderedBuilder builder(root);
  Json::sax_parse(text, &builder);
  return root;
}

void ReadMember(const Json& in, std::string_view name, int& value) { ReadScalar(in, name, value); }
void ReadMember(const Json& in, std::string_view name, float& value) { ReadScalar(in, name, value); }
void ReadMember(const Json& in, std::string_view name, SaveMap<int>& value) { ReadMap(in, name, value); }
void ReadMember(const Json& in, std::string_view name, SaveMap<float>& value) { ReadMap(in, name, value); }

Json FloatJson(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return Json(shortest);
}

Json MapJson(const SaveMap<int>& map) {
  return ObjectOf(map, [](int level) { return Json(level); });
}

Json MapJson(const SaveMap<float>& map) { return ObjectOf(map, FloatJson); }

} // namespace Kiv::Save
