#pragma once
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/IUpgradeProvider.h"

#include <string_view>
#include <vector>

namespace Gameplay {

// The camp's configuration: base stat values and the upgrades sold for it.
struct CampData final : Stats::IBaseStat, Upgrades::IUpgradeProvider {
  static constexpr std::string_view AssetKind = "camp configuration";

  std::vector<Stats::StatValue> baseStats;
  std::vector<Upgrades::UpgradeData> upgrades;
  // The camp's provider identity; the reader names it "camp".
  Upgrades::UpgradeTypeData upgradeType;

  std::span<const Stats::StatValue> BaseStats() const override { return baseStats; }
  std::span<const Upgrades::UpgradeData> Upgrades() const override { return upgrades; }
  const Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return upgradeType; }
};

} // namespace Gameplay
