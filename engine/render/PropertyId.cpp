/*
 * Interns property names in one process-wide registry. An id is the index of its name in names and
 * of its cached "_ST" id in scaleOffset, so both grow together and entries are never removed.
 */
#include "engine/render/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace Engine {
namespace {
struct NameHash {
  using is_transparent = void;
  // Hashing a string_view lets find work without building a std::string.
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Registry {
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
  std::deque<std::string> names; // stable references for Name()
  std::deque<int> scaleOffset;   // lazily made ids of "<name>_ST"
};

Registry& Names() {
  static Registry registry;
  return registry;
}
} // namespace

PropertyId::PropertyId(std::string_view name) {
  if (name.empty()) return;
  Registry& r = Names();
  if (auto it = r.ids.find(name); it != r.ids.end()) {
    _value = it->second;
    return;
  }
  // Taken before the name is appended, so it equals the new name's index.
  _value = static_cast<int>(r.names.size());
  r.names.emplace_back(name);
  r.scaleOffset.push_back(-1);
  r.ids.emplace(r.names.back(), _value);
}

const std::string& PropertyId::Name() const {
  static const std::string none;
  return _value < 0 ? none : Names().names[size_t(_value)];
}

PropertyId PropertyId::ScaleOffset() const {
  PropertyId st;
  if (_value < 0) return st;
  // Making the "_ST" id below appends to this same deque. The reference survives that; in a vector
  // it could dangle.
  int& cached = Names().scaleOffset[size_t(_value)];
  if (cached < 0) cached = PropertyId(Name() + "_ST").Value();
  st._value = cached;
  return st;
}

} // namespace Engine
