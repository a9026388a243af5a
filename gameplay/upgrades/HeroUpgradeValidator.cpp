/*
 * Builds a predicate that turns down upgrades whose mechanic the config has switched off.
 */
#include "gameplay/upgrades/HeroUpgradeValidator.h"

#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/stats/Stats.h"

namespace Gameplay::Upgrades {

UpgradeManager::Validator HeroUpgradeValidator(const IGameplayConfig& gameplayConfig) {
  return [config = &gameplayConfig](const UpgradeData& upgrade) {
    // A null Stat makes both casts yield null, so an upgrade without a stat is offered.
    if (dynamic_cast<const Stats::CarryStrengthMultiplierStat*>(upgrade.Stat)) return config->WeightEnabled();
    if (dynamic_cast<const Stats::CarrySizeStat*>(upgrade.Stat)) return config->CarrySizeEnabled();
    return true;
  };
}

} // namespace Gameplay::Upgrades
