/*
 * Keeps the registered option sets and looks options up by category and name. Register stores a
 * set under a new id and returns the handle that removes it again; both changes rebuild the
 * category list the panel shows. Get, Set and Invoke find the option by a linear search, log a
 * miss and leave the rest to DebugOption. The data belongs to the current Runtime, not to a global
 * of this code.
 */
#include "engine/platform/debug/DebugRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {
struct RegistryState {
  std::vector<DebugRegistry::Entry> Entries;
  std::vector<std::string> Categories;
  // Starts at 1 because a DebugRegistration with id 0 holds nothing.
  uint64_t NextId = 1;
};

RegistryState& State() { return Runtime::Current().Part<RegistryState>(); }

// Lists each category once, by first appearance: Render, Audio, Render gives Render, Audio. Must
// follow each change to Entries, or headers would be missing or left behind.
void RebuildCategories() {
  auto& s = State();
  s.Categories.clear();
  for (const auto& entry : s.Entries)
    for (const DebugOption& option : entry.Options.Options())
      if (std::find(s.Categories.begin(), s.Categories.end(), option.Category()) == s.Categories.end())
        s.Categories.push_back(option.Category());
}

void WarnAboutDuplicates(const DebugOptionSet& options) {
  const auto& list = options.Options();
  for (size_t i = 0; i < list.size(); ++i) {
    const DebugOption& option = list[i];
    const DebugOption* first = DebugRegistry::Find(option.Category(), option.Name());
    // Find covers the sets registered earlier, and this the options before i in the new set; for i
    // = 0 the range is empty.
    const bool earlierHere = std::any_of(list.begin(), list.begin() + long(i), [&](const DebugOption& o) {
      return o.Category() == option.Category() && o.Name() == option.Name();
    });
    if (first || earlierHere)
      Log::Warning("Debug option {0} of {1} is listed twice; lookups find the first", option.Path(), options.Name());
  }
}

const DebugOption* FindOrWarn(std::string_view category, std::string_view name) {
  const DebugOption* option = DebugRegistry::Find(category, name);
  if (!option) Log::Warning("No debug option {0}/{1}", category, name);
  return option;
}
} // namespace

DebugRegistration DebugRegistry::Register(DebugOptionSet options) {
  // Runs before the set is stored; afterwards Find would meet each option itself and report it as
  // a duplicate.
  WarnAboutDuplicates(options);
  auto& s = State();
  // Ids are not reused, so an old handle cannot remove a newer set.
  const uint64_t id = s.NextId++;
  s.Entries.push_back(Entry{id, std::move(options)});
  RebuildCategories();
  return DebugRegistration(id);
}

void DebugRegistry::Unregister(uint64_t id) {
  auto& entries = State().Entries;
  auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
  // An unknown id is ignored.
  if (it == entries.end()) return;
  entries.erase(it);
  RebuildCategories();
}

bool DebugRegistry::Contains(uint64_t id) {
  const auto& entries = State().Entries;
  return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
}

const std::vector<DebugRegistry::Entry>& DebugRegistry::Entries() { return State().Entries; }
const std::vector<std::string>& DebugRegistry::Categories() { return State().Categories; }

const DebugOption* DebugRegistry::Find(std::string_view category, std::string_view name) {
  // Searches in order of registration, so when the first of two duplicates is unregistered, the
  // second is found from then on.
  for (const auto& entry : State().Entries)
    for (const DebugOption& option : entry.Options.Options())
      if (option.Category() == category && option.Name() == name) return &option;
  return nullptr;
}

std::optional<DebugValue> DebugRegistry::Get(std::string_view category, std::string_view name) {
  const DebugOption* option = FindOrWarn(category, name);
  if (!option) return std::nullopt;
  // DebugOption::Get would answer false for an action, which a caller could not tell from a bool
  // property that is off.
  if (option->IsAction()) {
    Log::Warning("Debug option {0} is an action, not a property", option->Path());
    return std::nullopt;
  }
  return option->Get();
}

bool DebugRegistry::Set(std::string_view category, std::string_view name, const DebugValue& value) {
  const DebugOption* option = FindOrWarn(category, name);
  return option && option->Set(value);
}

bool DebugRegistry::Invoke(std::string_view category, std::string_view name) {
  const DebugOption* option = FindOrWarn(category, name);
  return option && option->Invoke();
}

} // namespace Engine
