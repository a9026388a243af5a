#pragma once
#include "gameplay/upgrades/UpgradeManager.h"

namespace Gameplay {
class IGameplayConfig;
}

namespace Gameplay::Upgrades {

// Which hero upgrades a run offers: carry strength only when carried weight slows the hero,
// carry size only when it limits the load; every other upgrade always. Reads the tuning when
// asked, so it must outlive the validator.
UpgradeManager::Validator HeroUpgradeValidator(const IGameplayConfig& gameplayConfig);

} // namespace Gameplay::Upgrades
