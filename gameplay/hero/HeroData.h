#pragma once
#include "gameplay/hero/IHeroData.h"
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/IUpgradeProvider.h"

#include <string_view>
#include <vector>

namespace Gameplay {

// The hero's configuration: flight tuning, base stat values and the upgrades sold for it.
struct HeroData final : IHeroData, Stats::IBaseStat, Upgrades::IUpgradeProvider {
  static constexpr std::string_view AssetKind = "hero configuration";

  float baseMovementForce = 0.0f;
  float baseMass = 1.0f;
  std::vector<Stats::StatValue> baseStats;
  std::vector<Upgrades::UpgradeData> upgrades;
  // The hero's provider identity; the reader names it "hero".
  Upgrades::UpgradeTypeData upgradeType;

  float BaseMovementForce() const override { return baseMovementForce; }
  float BaseMass() const override { return baseMass; }
  std::span<const Stats::StatValue> BaseStats() const override { return baseStats; }
  std::span<const Upgrades::UpgradeData> Upgrades() const override { return upgrades; }
  const Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return upgradeType; }
};

} // namespace Gameplay
