#pragma once
#include <functional>
#include <string_view>

namespace Engine {

/// An exact, reflection-free key for a C++ type: one address per type, plus its readable
/// full name ("Kiv::Currency::CurrencyModel") for messages.
struct TypeKey {
  const void* Id = nullptr; ///< one address per type; null for no type
  std::string_view Name;    ///< the full type name, for messages only

  /// Same type.
  bool operator==(const TypeKey& o) const { return Id == o.Id; }
  /// Different types.
  bool operator!=(const TypeKey& o) const { return Id != o.Id; }
  /// True for a key of some type.
  explicit operator bool() const { return Id != nullptr; }
};

namespace Detail {
template <typename T> struct TypeKeyTag { static constexpr char Anchor = 0; };

template <typename T> constexpr std::string_view PrettyName() {
  std::string_view p = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  auto start = p.find(marker) + marker.size();
  auto end = p.find_first_of(";]", start);
  return p.substr(start, end - start);
}
// A constexpr variable, so the name is worked out once, by the compiler.
template <typename T> inline constexpr std::string_view TypeNameOf = PrettyName<T>();
} // namespace Detail

/// The key of T; the same in every translation unit.
template <typename T> constexpr TypeKey TypeKeyOf() {
  return TypeKey{&Detail::TypeKeyTag<T>::Anchor, Detail::TypeNameOf<T>};
}

/// Hashes a TypeKey by its Id, for unordered containers.
struct TypeKeyHash {
  size_t operator()(const TypeKey& k) const noexcept { return std::hash<const void*>{}(k.Id); }
};

} // namespace Engine
