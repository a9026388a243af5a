#pragma once
#include "gameplay/stats/Stat.h"

#include <span>

namespace Gameplay::Stats {

// A stat and a number: base values in configuration, talent deltas in the run's parameters.
struct StatValue {
  const ::Gameplay::Stats::Stat* Stat = nullptr;
  float Value = 0.0f;
};

struct StatModifierInfo {
  const ::Gameplay::Stats::Stat* Stat = nullptr;
  float Value = 0.0f;
};

// Something with base stat values (the hero's and the camp's data).
class IBaseStat {
public:
  virtual ~IBaseStat() = default;
  virtual std::span<const StatValue> BaseStats() const = 0;
};

} // namespace Gameplay::Stats
