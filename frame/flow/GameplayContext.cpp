/*
 * Fills the injector for one run: screen frame, hero and camp stats, resource balance, maps and
 * managers, then most of the configuration. Three pointers are mandatory; the others are bound
 * only when set, so points of their types can stay pending.
 */
#include "frame/flow/GameplayContext.h"

#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/CampStat.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"

#include <stdexcept>

namespace Gameplay {

using namespace Stats;

void GameplayContext::OnInjectStart() {
  // Checked before anything is bound, so a failed check leaves no partial set of bindings.
  if (!caveGenerator || !gameplayConfigData || !tileResourceConfigData)
    throw std::logic_error("GameplayContext is missing its configuration");

  InstantiateAndBind<Kiv::UiFramework::UIFrame>();

  HeroStat* hero = Instantiate<HeroStat>();
  // Lookups match the exact type key and never try base classes, so the one HeroStat needs a
  // binding for each interface it is asked for by.
  Bind<ICarrySizeStatOwner>(hero);
  Bind<ICarryStrengthStatOwner>(hero);
  Bind<IDrillStrengthStatOwner>(hero);
  Bind<ICarryStrengthMultiplierStatOwner>(hero);
  Bind<IDrillStrengthMultiplierStatOwner>(hero);
  Bind<IMotionSpeedMultiplierStatOwner>(hero);
  Bind<HeroStat>(hero);

  CampStat* camp = Instantiate<CampStat>();
  Bind<IAttackPowerStatOwner>(camp);
  Bind<IDefenseStatOwner>(camp);
  Bind<IMaxHealthStatOwner>(camp);
  Bind<IAttackPowerMultiplierStatOwner>(camp);
  Bind<IAttackSpeedMultiplierStatOwner>(camp);
  Bind<IDefenseMultiplierStatOwner>(camp);
  Bind<IMaxHealthMultiplierStatOwner>(camp);
  Bind<CampStat>(camp);

  // The id keeps this balance apart from the CurrencyModel that the project context binds without
  // one.
  InstantiateAndBind<Kiv::Currency::CurrencyModel>(InjectConstant::ResourceCurrency);
  if (heroData) Bind<IHeroData>(heroData);

  InstantiateAndBind<Map>();
  InstantiateAndBind<TileResourceMap>();
  InstantiateAndBind<StatManager>();
  InstantiateAndBind<Upgrades::UpgradeManager>();
  if (powerUpConfigData) InstantiateAndBind<PowerUps::PowerUpManager>();
  InstantiateAndBind<RoomMap>();
  InjectAndBind<IMapGenerator>(caveGenerator);

  // Points of objects injected earlier can wait for these; the Bind that fills an object's last
  // point also runs its OnReady.
  Bind<IGameplayConfig>(gameplayConfigData);
  if (powerUpConfigData) Bind<PowerUps::IPowerUpConfigData>(powerUpConfigData);
  if (waveConfigData) Bind<IWaveConfigData>(waveConfigData);
  if (heroData) {
    // Hero and camp data share these two interfaces, so only the id tells them apart.
    Bind<IBaseStat>(heroData, InjectConstant::Hero);
    Bind<Upgrades::IUpgradeProvider>(heroData, InjectConstant::Hero);
  }
  if (campData) {
    Bind<IRepairData>(campData);
    Bind<IBaseStat>(campData, InjectConstant::Camp);
    Bind<Upgrades::IUpgradeProvider>(campData, InjectConstant::Camp);
  }
  Bind<TileResourceConfigData>(tileResourceConfigData);
  if (pickUpConfigData) Bind<PickUpConfigData>(pickUpConfigData);
  if (tileConfigData) Bind<TileConfigData>(tileConfigData);
}

} // namespace Gameplay
