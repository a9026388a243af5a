#include "lib/save/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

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
  for (const auto& [key, entry] : it->items()) {
    T v{};
    ReadValue(entry, fmt::format("{}.{}", name, key), v);
    read[key] = v;
  }
  value = std::move(read);
}

template <typename T> void ReadScalar(const Json& in, std::string_view name, T& value) {
  auto it = in.find(name);
  if (it != in.end()) ReadValue(*it, name, value);
}
} // namespace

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
  Json out = Json::object();
  for (const auto& [key, level] : map) out[key] = level;
  return out;
}

Json MapJson(const SaveMap<float>& map) {
  Json out = Json::object();
  for (const auto& [key, amount] : map) out[key] = FloatJson(amount);
  return out;
}

} // namespace Kiv::Save
