#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// What a debug option edits; Action is a button.
enum class DebugOptionKind { Bool, Int, Float, String, Choice, Action };

/// A property value as the panel and the registry pass it; a choice is its index.
using DebugValue = std::variant<bool, int, float, std::string>;

/// One line of the debug panel: a typed property read and written through a getter/setter
/// pair, or an action button. Made by DebugOptionSet.
class DebugOption {
public:
  /// Reads the property's current value.
  using Getter = std::function<DebugValue()>;
  /// Writes a value already checked for type and range.
  using Setter = std::function<void(const DebugValue&)>;

  /// The panel header it is listed under.
  const std::string& Category() const { return _category; }
  /// The property's name, or the action's label.
  const std::string& Name() const { return _name; }
  /// What it edits.
  DebugOptionKind Kind() const { return _kind; }
  /// True for a button.
  bool IsAction() const { return _kind == DebugOptionKind::Action; }
  /// A property without a setter is shown but cannot be changed.
  bool ReadOnly() const { return !_set; }
  /// Bounds of ranged ints and floats (inclusive).
  bool Bounded() const { return _bounded; }
  /// The lowest value allowed, when Bounded().
  double Min() const { return _min; }
  /// The highest value allowed, when Bounded().
  double Max() const { return _max; }
  /// A choice's names, by index; empty for other kinds.
  const std::vector<std::string>& Choices() const { return _choices; }

  /// The getter's value (an action reads as false).
  DebugValue Get() const;
  /// False, with a warning, for a value of the wrong type, a choice out of range, a value
  /// that is not a number, a read-only property or an action; bounded numbers are clamped.
  /// A setter that throws is logged as an error and reads as false.
  bool Set(const DebugValue& value) const;
  /// Runs an action; false (logged) for a property or when the action throws.
  bool Invoke() const;

  /// "Category/Name", for messages.
  std::string Path() const;

private:
  friend class DebugOptionSet;
  DebugOption(std::string category, std::string name, DebugOptionKind kind, Getter get, Setter set);

  bool Accepts(const DebugValue& value) const;
  DebugValue Clamped(const DebugValue& value) const;

  std::string _category;
  std::string _name;
  DebugOptionKind _kind;
  Getter _get;
  Setter _set;
  std::function<void()> _run;
  bool _bounded = false;
  double _min = 0.0;
  double _max = 0.0;
  std::vector<std::string> _choices;
};

/// "bool", "int", ... for messages.
const char* DebugKindName(DebugOptionKind kind);

} // namespace Engine
