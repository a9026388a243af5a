#pragma once
#include "gameplay/stats/Stat.h"
#include "lib/currency/CurrencyData.h"

#include <span>
#include <string>
#include <vector>

namespace Gameplay::Upgrades {

// One currency amount of a price.
struct CostData {
  const Kiv::Currency::CurrencyData* CurrencyData = nullptr;
  float Quantity = 0.0f;
};

// One purchasable step: what it costs and what it adds to the stat.
struct UpgradeProgressionData {
  std::vector<CostData> costs;
  float Value = 0.0f;

  std::span<const CostData> Costs() const { return costs; }
};

// An upgrade of one stat. Levels start at 1; entry i of the progressions is bought at level
// i + 1 and leads to level i + 2.
struct UpgradeData {
  // MaxLevel for an upgrade bought until its progressions run out.
  static constexpr int NoLimit = -1;

  std::string Title;
  std::vector<UpgradeProgressionData> progressions;
  // The stat's value when the provider is registered.
  float StartValue = 0.0f;
  const ::Gameplay::Stats::Stat* Stat = nullptr;
  int MaxLevel = NoLimit;

  std::span<const UpgradeProgressionData> Progressions() const { return progressions; }
};

} // namespace Gameplay::Upgrades
