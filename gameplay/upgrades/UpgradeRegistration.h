#pragma once
#include "gameplay/upgrades/UpgradeManager.h"

namespace Gameplay::Stats {
class IStatOwner;
}

namespace Gameplay::Upgrades {

// A run's start for one provider: records owner as the store of every upgrade's stat, then
// registers the provider with the manager (which sets the stats to their start values). Call
// after the base values are registered, before talent deltas are applied. Throws
// std::invalid_argument when a stat is registered already, before registering the provider.
void RegisterUpgradeProvider(Stats::StatManager& statManager, UpgradeManager& upgradeManager,
                             const IUpgradeProvider& upgradeProvider, Stats::IStatOwner& owner,
                             UpgradeManager::Validator validator = {});

} // namespace Gameplay::Upgrades
