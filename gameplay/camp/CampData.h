#pragma once
#include "gameplay/camp/IRepairData.h"
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/IUpgradeProvider.h"

#include <string_view>
#include <vector>

namespace Gameplay {

// The camp's configuration: base stat values, the upgrades sold for it and its repair.
struct CampData final : Stats::IBaseStat, Upgrades::IUpgradeProvider, IRepairData {
  static constexpr std::string_view AssetKind = "camp configuration";

  std::vector<Stats::StatValue> baseStats;
  std::vector<Upgrades::UpgradeData> upgrades;
  // The camp's provider identity; the reader names it "camp".
  Upgrades::UpgradeTypeData upgradeType;
  float repairCost = 10.0f;
  // The reader always sets it ("copper" when the file names none).
  const Kiv::Currency::CurrencyData* repairCurrency = nullptr;
  float repairValue = 25.0f;

  std::span<const Stats::StatValue> BaseStats() const override { return baseStats; }
  std::span<const Upgrades::UpgradeData> Upgrades() const override { return upgrades; }
  const Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return upgradeType; }
  float RepairCost() const override { return repairCost; }
  const Kiv::Currency::CurrencyData& RepairCurrency() const override { return *repairCurrency; }
  float RepairValue() const override { return repairValue; }
};

} // namespace Gameplay
