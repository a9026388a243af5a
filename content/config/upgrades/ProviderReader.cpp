/*
 * Reads the stat lists that upgrade providers have in common: starting values, and upgrades with
 * their steps and costs. Stats and currencies are looked up in the registry and kept as pointers,
 * so both must be registered beforehand and stay in place as long as the results are used. Base
 * stats are read first, because the upgrades are checked against them. Duplicates are found by
 * comparing those pointers.
 */
#include "content/config/upgrades/ProviderReader.h"

#include <algorithm>
#include <fmt/format.h>
#include <typeinfo>

namespace Content {
namespace {
using Gameplay::Stats::Stat;
using Gameplay::Upgrades::CostData;
using Gameplay::Upgrades::UpgradeData;
using Gameplay::Upgrades::UpgradeProgressionData;
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// A coarse upper bound for the range check; the number of steps sets the tighter one.
constexpr int MostLevels = 1000;

// Tries the stat on the sample owner. The value it gets is thrown away: what matters is whether
// the call throws std::bad_cast, the sign that the owner is of another kind. That exception
// becomes a config error naming the field.
const Stat& ReadStat(const ConfigReader& item, const ConfigRegistry& registry, Gameplay::Stats::IStatOwner& owner,
                     std::string_view ownerName) {
  const Stat& stat = registry.Resolve<Stat>(item, "stat");
  try {
    stat.Get(owner);
  } catch (const std::bad_cast&) {
    item.Fail("stat", fmt::format("a stat of the {}", ownerName));
  }
  return stat;
}

UpgradeProgressionData ReadProgression(const ConfigReader& step, const ConfigRegistry& registry) {
  UpgradeProgressionData progression;
  progression.Value = step.Required<float>("value", Range<float>::Between(-1000.0f, 1000.0f));
  for (const ConfigReader& cost : step.Items("costs")) {
    const auto* currency = &registry.Resolve<Kiv::Currency::CurrencyData>(cost, "currency");
    // Looks only at the costs of this step, so the same currency may come back in the next one.
    if (std::ranges::any_of(progression.costs, [&](const CostData& c) { return c.CurrencyData == currency; }))
      cost.Fail("currency", "a currency not listed before in this step");
    progression.costs.push_back({currency, cost.Required<float>("quantity", Range<float>::Between(0.0f, 1e6f))});
  }
  return progression;
}
} // namespace

std::vector<Gameplay::Stats::StatValue> ReadBaseStats(const ConfigReader& reader, const ConfigRegistry& registry,
                                                      Gameplay::Stats::IStatOwner& owner, std::string_view ownerName) {
  std::vector<Gameplay::Stats::StatValue> values;
  for (const ConfigReader& item : reader.Items("baseStats")) {
    const Stat* stat = &ReadStat(item, registry, owner, ownerName);
    if (std::ranges::any_of(values, [&](const auto& v) { return v.Stat == stat; }))
      item.Fail("stat", "a stat not listed before");
    values.push_back({stat, item.Required<float>("value", Range<float>::Between(0.0f, 10000.0f))});
  }
  return values;
}

std::vector<UpgradeData> ReadUpgrades(const ConfigReader& reader, const ConfigRegistry& registry,
                                      std::span<const Gameplay::Stats::StatValue> baseStats,
                                      Gameplay::Stats::IStatOwner& owner, std::string_view ownerName) {
  std::vector<UpgradeData> upgrades;
  for (const ConfigReader& item : reader.Items("upgrades")) {
    UpgradeData upgrade;
    upgrade.Title = item.Required<std::string>("title");
    upgrade.Stat = &ReadStat(item, registry, owner, ownerName);
    // A generic lambda, because it runs over both StatValue and UpgradeData, which each have a
    // Stat. The current upgrade is not yet in the list and so cannot match itself.
    const auto sameStat = [&](const auto& other) { return other.Stat == upgrade.Stat; };
    if (std::ranges::any_of(baseStats, sameStat) || std::ranges::any_of(upgrades, sameStat))
      item.Fail("stat", "a stat listed neither in baseStats nor by an earlier upgrade");
    upgrade.StartValue = item.Required<float>("startValue", Range<float>::Between(0.0f, 10000.0f));
    for (const ConfigReader& step : item.Items("progressions"))
      upgrade.progressions.push_back(ReadProgression(step, registry));
    const int steps = static_cast<int>(upgrade.progressions.size());
    upgrade.MaxLevel =
        item.Field("maxLevel", UpgradeData::NoLimit, Range<int>::Between(UpgradeData::NoLimit, MostLevels));
    // The range above lets 0 through, so it is refused here. Level 1 needs no step and each step
    // adds one level: with three progressions, -1 and 1 to 4 pass, while 0 and 5 fail.
    if (upgrade.MaxLevel == 0 || upgrade.MaxLevel > steps + 1)
      item.Fail("maxLevel",
                fmt::format("-1 (no limit) or between 1 and {} (one more than the progressions listed)", steps + 1));
    upgrades.push_back(std::move(upgrade));
  }
  return upgrades;
}

} // namespace Content
