#pragma once
#include "gameplay/hero/IHeroData.h"
#include "gameplay/stats/StatValue.h"

#include <string_view>
#include <vector>

namespace Gameplay {

// The hero's configuration: flight tuning and base stat values.
struct HeroData final : IHeroData, Stats::IBaseStat {
  static constexpr std::string_view AssetKind = "hero configuration";

  float baseMovementForce = 0.0f;
  float baseMass = 1.0f;
  std::vector<Stats::StatValue> baseStats;

  float BaseMovementForce() const override { return baseMovementForce; }
  float BaseMass() const override { return baseMass; }
  std::span<const Stats::StatValue> BaseStats() const override { return baseStats; }
};

} // namespace Gameplay
