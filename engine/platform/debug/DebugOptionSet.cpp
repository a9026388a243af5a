/*
 * Builds a list of debug options from typed callbacks. Each public Add method wraps its getter and
 * setter into the DebugValue forms that DebugOption stores, passes them to the private Add, and
 * then fills in what its kind needs besides: bounds, choice names or the action to run. Bad
 * arguments throw before anything is appended, so a failed call leaves the list as it was. The
 * methods return the set itself so that calls can be chained.
 */
#include "engine/platform/debug/DebugOptionSet.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Engine {
namespace {
template <typename Get> DebugOption::Getter WrapGet(Get get) {
  // An empty function must stay empty: a lambda around it would count as a getter, pass the test
  // in Add and throw at the first read.
  if (!get) return {};
  return [get = std::move(get)] { return DebugValue{get()}; };
}
} // namespace

template <typename T> DebugOption::Setter DebugOptionSet::Wrap(std::function<void(T)> set) {
  // Empty stays empty here too, since ReadOnly() goes by the missing setter.
  if (!set) return {};
  using Value = std::remove_cvref_t<T>;
  // Value drops the reference and const of T, so a setter taking const std::string& reads the
  // std::string alternative. std::get throws on another type, which DebugOption::Set rules out
  // beforehand.
  return [set = std::move(set)](const DebugValue& v) { set(std::get<Value>(v)); };
}

DebugOptionSet::DebugOptionSet(std::string name) : _name(std::move(name)) {}

DebugOption& DebugOptionSet::Add(std::string category, std::string name, DebugOptionKind kind, DebugOption::Getter get,
                                 DebugOption::Setter set) {
  if (category.empty() || name.empty())
    throw std::invalid_argument(fmt::format("Debug options {0}: an option needs a category and a name, got \"{1}/{2}\"",
                                            _name, category, name));
  if (kind != DebugOptionKind::Action && !get)
    throw std::invalid_argument(fmt::format("Debug options {0}: {1}/{2} has no getter", _name, category, name));
  // The strings are moved last because the messages above still use them. The option is built
  // here, not by emplace_back, as its private constructor is open to this class but not to the
  // vector. The returned reference holds until the next push_back, so callers finish the option at
  // once.
  _options.push_back(DebugOption(std::move(category), std::move(name), kind, std::move(get), std::move(set)));
  return _options.back();
}

void DebugOptionSet::CheckRange(const std::string& category, const std::string& name, double min, double max) const {
  // Written as a negation so that a NaN bound fails as well; 5 to 5 passes, 5 to 4 throws.
  if (!(min <= max))
    throw std::invalid_argument(
        fmt::format("Debug options {0}: {1}/{2} has an empty range [{3}, {4}]", _name, category, name, min, max));
}

DebugOptionSet& DebugOptionSet::AddBool(std::string category, std::string name, std::function<bool()> get,
                                        std::function<void(bool)> set) {
  Add(std::move(category), std::move(name), DebugOptionKind::Bool, WrapGet(std::move(get)), Wrap(std::move(set)));
  return *this;
}

DebugOptionSet& DebugOptionSet::AddInt(std::string category, std::string name, std::function<int()> get,
                                       std::function<void(int)> set) {
  Add(std::move(category), std::move(name), DebugOptionKind::Int, WrapGet(std::move(get)), Wrap(std::move(set)));
  return *this;
}

DebugOptionSet& DebugOptionSet::AddInt(std::string category, std::string name, std::function<int()> get,
                                       std::function<void(int)> set, int min, int max) {
  CheckRange(category, name, min, max);
  DebugOption& option =
      Add(std::move(category), std::move(name), DebugOptionKind::Int, WrapGet(std::move(get)), Wrap(std::move(set)));
  option._bounded = true;
  option._min = min;
  option._max = max;
  return *this;
}

DebugOptionSet& DebugOptionSet::AddFloat(std::string category, std::string name, std::function<float()> get,
                                         std::function<void(float)> set, float min, float max) {
  CheckRange(category, name, min, max);
  DebugOption& option =
      Add(std::move(category), std::move(name), DebugOptionKind::Float, WrapGet(std::move(get)), Wrap(std::move(set)));
  option._bounded = true;
  option._min = min;
  option._max = max;
  return *this;
}

DebugOptionSet& DebugOptionSet::AddString(std::string category, std::string name, std::function<std::string()> get,
                                          std::function<void(const std::string&)> set) {
  Add(std::move(category), std::move(name), DebugOptionKind::String, WrapGet(std::move(get)), Wrap(std::move(set)));
  return *this;
}

DebugOptionSet& DebugOptionSet::AddChoice(std::string category, std::string name, std::vector<std::string> choices,
                                          std::function<int()> get, std::function<void(int)> set) {
  if (choices.empty())
    throw std::invalid_argument(fmt::format("Debug options {0}: {1}/{2} has no choices", _name, category, name));
  DebugOption& option =
      Add(std::move(category), std::move(name), DebugOptionKind::Choice, WrapGet(std::move(get)), Wrap(std::move(set)));
  option._choices = std::move(choices);
  return *this;
}

DebugOptionSet& DebugOptionSet::AddAction(std::string category, std::string label, std::function<void()> run) {
  if (!run)
    throw std::invalid_argument(
        fmt::format("Debug options {0}: action {1}/{2} has nothing to run", _name, category, label));
  // An action has neither getter nor setter, so Add cannot tell whether it does anything; run is
  // tested above instead.
  Add(std::move(category), std::move(label), DebugOptionKind::Action, {}, {})._run = std::move(run);
  return *this;
}

} // namespace Engine
