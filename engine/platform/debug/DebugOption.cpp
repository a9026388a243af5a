/*
 * Checks and runs the reads, writes and button presses of a single debug option. A write goes
 * through Set, which turns away actions and read-only properties, lets Accepts test the type and
 * value, fits the result to the bounds with Clamped and calls the setter under RunGuarded. Invoke
 * sends an action's callback down the same guarded path. A refusal or a thrown std::exception ends
 * as a log line and false.
 */
#include "engine/platform/debug/DebugOption.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {
namespace {
const char* ValueTypeName(const DebugValue& value) {
  // The order must match the alternatives of DebugValue: a float has index 2 and so reads "float".
  constexpr const char* names[] = {"bool", "int", "float", "string"};
  return names[value.index()];
}

// Callbacks run on a copy: an option's own setter or action may unregister the option.
template <typename Call> bool RunGuarded(const std::string& path, Call call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Debug option {0} failed: {1}", path, e.what());
    return false;
  }
}
} // namespace

const char* DebugKindName(DebugOptionKind kind) {
  switch (kind) {
  case DebugOptionKind::Bool:
    return "bool";
  case DebugOptionKind::Int:
    return "int";
  case DebugOptionKind::Float:
    return "float";
  case DebugOptionKind::String:
    return "string";
  case DebugOptionKind::Choice:
    return "choice";
  case DebugOptionKind::Action:
    return "action";
  }
  return "?";
}

DebugOption::DebugOption(std::string category, std::string name, DebugOptionKind kind, Getter get, Setter set)
    : _category(std::move(category)), _name(std::move(name)), _kind(kind), _get(std::move(get)), _set(std::move(set)) {}

std::string DebugOption::Path() const { return _category + "/" + _name; }

DebugValue DebugOption::Get() const { return _get ? _get() : DebugValue{false}; }

bool DebugOption::Set(const DebugValue& value) const {
  if (IsAction()) {
    Log::Warning("Debug option {0} is an action, not a property", Path());
    return false;
  }
  // Comes after the action test because an action has no setter either and would be reported as
  // read-only.
  if (ReadOnly()) {
    Log::Warning("Debug option {0} is read-only", Path());
    return false;
  }
  if (!Accepts(value)) return false;
  Setter set = _set;
  // Clamped reads the value by the option's kind, so Accepts must have passed it first. The path
  // and the clamped value are made before the call and outlive an option that its setter removes.
  const DebugValue clamped = Clamped(value);
  return RunGuarded(Path(), [&] { set(clamped); });
}

bool DebugOption::Invoke() const {
  if (!IsAction()) {
    Log::Warning("Debug option {0} is a property, not an action", Path());
    return false;
  }
  std::function<void()> run = _run;
  return RunGuarded(Path(), run);
}

bool DebugOption::Accepts(const DebugValue& value) const {
  const bool wantsInt = _kind == DebugOptionKind::Int || _kind == DebugOptionKind::Choice;
  // The held type must match exactly: an int 3 is refused by a Float option, not converted.
  const bool typeOk = (_kind == DebugOptionKind::Bool && std::holds_alternative<bool>(value)) ||
                      (wantsInt && std::holds_alternative<int>(value)) ||
                      (_kind == DebugOptionKind::Float && std::holds_alternative<float>(value)) ||
                      (_kind == DebugOptionKind::String && std::holds_alternative<std::string>(value));
  if (!typeOk) {
    Log::Warning("Debug option {0} holds values of type {1}, not {2}", Path(), DebugKindName(_kind),
                 ValueTypeName(value));
    return false;
  }
  if (_kind == DebugOptionKind::Float && !std::isfinite(std::get<float>(value))) {
    Log::Warning("Debug option {0} needs a finite number, got {1}", Path(), std::get<float>(value));
    return false;
  }
  if (_kind == DebugOptionKind::Choice) {
    const int index = std::get<int>(value);
    if (index < 0 || index >= int(_choices.size())) {
      Log::Warning("Debug option {0} has no choice {1} (it has {2})", Path(), index, _choices.size());
      return false;
    }
  }
  return true;
}

DebugValue DebugOption::Clamped(const DebugValue& value) const {
  if (!_bounded) return value;
  // With bounds 0 and 10, 15 becomes 10. A double holds a 32-bit int exactly, so the cast back
  // loses nothing.
  if (_kind == DebugOptionKind::Int) return std::clamp(std::get<int>(value), int(_min), int(_max));
  if (_kind == DebugOptionKind::Float) return std::clamp(std::get<float>(value), float(_min), float(_max));
  return value;
}

} // namespace Engine
