#pragma once
#include "engine/platform/debug/DebugOptionSet.h"
#include "engine/platform/debug/DebugRegistration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The options objects the debug panel lists. Game code registers its objects here and keeps
// the returned handle; the panel groups every option by category, categories in the order
// they first appeared. Lookups by category and name find the first match. Main thread only.
class DebugRegistry {
public:
  struct Entry {
    uint64_t Id;
    DebugOptionSet Options;
  };

  [[nodiscard]] static DebugRegistration Register(DebugOptionSet options);
  static void Unregister(uint64_t id);
  static bool Contains(uint64_t id);

  static const std::vector<Entry>& Entries();
  static const std::vector<std::string>& Categories();

  static const DebugOption* Find(std::string_view category, std::string_view name);
  // Missing options, wrong types and actions are warned about (see DebugOption).
  static std::optional<DebugValue> Get(std::string_view category, std::string_view name);
  static bool Set(std::string_view category, std::string_view name, const DebugValue& value);
  static bool Invoke(std::string_view category, std::string_view name);
};

} // namespace Engine
