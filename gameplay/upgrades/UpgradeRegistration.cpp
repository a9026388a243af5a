/*
 * Claims the stats of a provider's upgrades for one owner, then hands the provider to the manager.
 */
#include "gameplay/upgrades/UpgradeRegistration.h"

#include "gameplay/stats/StatManager.h"

namespace Gameplay::Upgrades {

void RegisterUpgradeProvider(Stats::StatManager& statManager, UpgradeManager& upgradeManager,
                             const IUpgradeProvider& upgradeProvider, Stats::IStatOwner& owner,
                             UpgradeManager::Validator validator) {
  // Owners come first because RegisterProvider sets the stats at once; upgrades without a stat
  // need none.
  for (const UpgradeData& upgrade : upgradeProvider.Upgrades())
    if (upgrade.Stat) statManager.RegisterStatOwner(*upgrade.Stat, owner);
  upgradeManager.RegisterProvider(upgradeProvider, std::move(validator));
}

} // namespace Gameplay::Upgrades
