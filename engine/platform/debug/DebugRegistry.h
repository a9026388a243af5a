#pragma once
#include "engine/platform/debug/DebugOptionSet.h"
#include "engine/platform/debug/DebugRegistration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The options objects the debug panel lists. Game code registers its objects here and keeps
/// the returned handle; the panel groups every option by category, categories in the order
/// they first appeared. Lookups by category and name find the first match. Main thread only.
class DebugRegistry {
public:
  /// One registered options object.
  struct Entry {
    uint64_t Id;            ///< unique, never 0
    DebugOptionSet Options; ///< the options as registered
  };

  /// Lists options until the returned handle goes (keep it).
  [[nodiscard]] static DebugRegistration Register(DebugOptionSet options);
  /// Removes an entry; an unknown id does nothing.
  static void Unregister(uint64_t id);
  /// True while the entry is listed.
  static bool Contains(uint64_t id);

  /// Registered entries, oldest first.
  static const std::vector<Entry>& Entries();
  /// Categories in the order they first appeared.
  static const std::vector<std::string>& Categories();

  /// The first option of that category and name, or null.
  static const DebugOption* Find(std::string_view category, std::string_view name);
  /// An option's value; empty for a missing option or an action, warned about (see DebugOption).
  static std::optional<DebugValue> Get(std::string_view category, std::string_view name);
  /// Sets an option by category and name; false (warned) as DebugOption::Set, or when missing.
  static bool Set(std::string_view category, std::string_view name, const DebugValue& value);
  /// Runs an action by category and name; false (warned) when missing or not an action.
  static bool Invoke(std::string_view category, std::string_view name);
};

} // namespace Engine
