#pragma once
#include "gameplay/stats/IStatOwner.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Gameplay::Stats {

// A stat asset: names one float stored by an owner. Assets are compared by identity.
class Stat {
public:
  static constexpr std::string_view AssetKind = "stat";

  explicit Stat(std::string name) : _name(std::move(name)) {}
  virtual ~Stat() = default;
  Stat(const Stat&) = delete;
  Stat& operator=(const Stat&) = delete;

  // The value's name: the class name without "Stat" ("DrillStrength").
  const std::string& Name() const { return _name; }
  void Set(float value, IStatOwner& owner) const { OnSet(value, owner); }
  float Get(IStatOwner& owner) const { return OnGet(owner); }

protected:
  virtual void OnSet(float value, IStatOwner& owner) const = 0;
  virtual float OnGet(IStatOwner& owner) const = 0;

private:
  std::string _name;
};

// A stat stored by owners of interface T; another owner is an invalid cast.
template <typename T> class TypedStat : public Stat {
public:
  using Stat::Stat;

protected:
  void OnSet(float value, IStatOwner& owner) const final { OnSet(value, Cast(owner)); }
  float OnGet(IStatOwner& owner) const final { return OnGet(Cast(owner)); }
  virtual void OnSet(float value, T& owner) const { owner.SetValue(value); }
  virtual float OnGet(T& owner) const { return owner.Value(); }

private:
  T& Cast(IStatOwner& owner) const {
    if (auto* t = dynamic_cast<T*>(&owner)) return *t;
    throw std::bad_cast();
  }
};

} // namespace Gameplay::Stats
