#pragma once
#include "engine/platform/debug/DebugOption.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// An options object for the debug panel: typed properties as getter/setter pairs and action
/// buttons, each listed under a category, in the order they were added. Register it with
/// DebugRegistry. A missing getter, an empty category or name, an empty range or an empty
/// choice list is a programming error (std::invalid_argument).
class DebugOptionSet {
public:
  /// The name appears in log lines about the set.
  explicit DebugOptionSet(std::string name);

  /// A checkbox; an empty setter makes the property read-only.
  DebugOptionSet& AddBool(std::string category, std::string name, std::function<bool()> get,
                          std::function<void(bool)> set = {});
  /// An unbounded int; an empty setter makes it read-only.
  DebugOptionSet& AddInt(std::string category, std::string name, std::function<int()> get,
                         std::function<void(int)> set = {});
  /// An int clamped to [min, max].
  DebugOptionSet& AddInt(std::string category, std::string name, std::function<int()> get, std::function<void(int)> set,
                         int min, int max);
  /// A float clamped to [min, max] (a slider).
  DebugOptionSet& AddFloat(std::string category, std::string name, std::function<float()> get,
                           std::function<void(float)> set, float min, float max);
  /// A text field; an empty setter makes it read-only.
  DebugOptionSet& AddString(std::string category, std::string name, std::function<std::string()> get,
                            std::function<void(const std::string&)> set = {});
  /// One of the named choices, by index (an enum's values in order).
  DebugOptionSet& AddChoice(std::string category, std::string name, std::vector<std::string> choices,
                            std::function<int()> get, std::function<void(int)> set = {});
  /// A button that runs run.
  DebugOptionSet& AddAction(std::string category, std::string label, std::function<void()> run);

  /// The set's name, for log lines.
  const std::string& Name() const { return _name; }
  /// The options in the order they were added.
  const std::vector<DebugOption>& Options() const { return _options; }

private:
  DebugOption& Add(std::string category, std::string name, DebugOptionKind kind, DebugOption::Getter get,
                   DebugOption::Setter set);
  template <typename T> static DebugOption::Setter Wrap(std::function<void(T)> set);
  void CheckRange(const std::string& category, const std::string& name, double min, double max) const;

  std::string _name;
  std::vector<DebugOption> _options;
};

} // namespace Engine
