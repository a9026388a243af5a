#pragma once
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "lib/config/ConfigRegistry.h"

#include <string_view>
#include <vector>

namespace Content {

// The stat lists every upgrade provider's file has. owner is a fresh owner of the provider's
// kind (a HeroStat for hero.json), so a stat it cannot store is refused as the file is read;
// ownerName says whose stats are expected ("hero").

// "baseStats": [{"stat": "DrillStrengthMultiplier", "value": 1}], each stat once.
std::vector<Gameplay::Stats::StatValue> ReadBaseStats(const Kiv::Config::ConfigReader& reader,
                                                      const Kiv::Config::ConfigRegistry& registry,
                                                      Gameplay::Stats::IStatOwner& owner, std::string_view ownerName);

// "upgrades": [{"title": "Drill Strength", "stat": "DrillStrength", "startValue": 1, "maxLevel": 6,
// "progressions": [{"value": 0.5, "costs": [{"currency": "copper", "quantity": 10}]}]}].
// A stat may not be one of baseStats nor an earlier upgrade's; maxLevel is -1 (bought until the
// progressions run out) or 1 to one more than the progressions listed; a step names each
// currency once.
std::vector<Gameplay::Upgrades::UpgradeData> ReadUpgrades(const Kiv::Config::ConfigReader& reader,
                                                          const Kiv::Config::ConfigRegistry& registry,
                                                          std::span<const Gameplay::Stats::StatValue> baseStats,
                                                          Gameplay::Stats::IStatOwner& owner,
                                                          std::string_view ownerName);

} // namespace Content
