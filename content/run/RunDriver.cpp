/*
 * Creates the two objects that run the game scene's play: the manager, filled with its
 * configuration, and the mode switch. Both are made inactive, set up, and then switched on, the
 * manager first.
 */
#include "content/run/RunDriver.h"

#include "content/config/ConfigAssets.h"
#include "content/run/GameplayUi.h"
#include "engine/core/GameObject.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/GameplayManager.h"
#include "lib/config/ConfigRegistry.h"
#include "lib/currency/CurrencyConfigData.h"

namespace Content {

Gameplay::GameModeManager& BuildRunDriver(const Kiv::Config::ConfigRegistry& assets, Engine::GameObject& turret) {
  Engine::GameObject* go = Engine::GameObject::Create("GameplayManager", nullptr, false);
  auto* manager = go->AddComponent<Gameplay::GameplayManager>();
  // Takes the first map in the registry, so at least one MapData must be loaded: front() on an
  // empty list is undefined.
  manager->defaultMapData = *assets.All<Gameplay::Data::MapData>().front();
  // Kept as a pointer into the registry, which must therefore outlive the manager.
  manager->currencyConfigData = &assets.Get<Gameplay::Data::CurrencyConfigData>("currencies");
  manager->chapterFile = (ConfigDirectory() / "chapters.json").generic_string();
  ConfigureGameplayUi(*manager);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(manager);
  go->SetActive(true);

  Engine::GameObject* modes = Engine::GameObject::Create("GameModeManager", nullptr, false);
  auto* modeManager = modes->AddComponent<Gameplay::GameModeManager>();
  // The turret's controls are off until the first Protect; their binding must not wait for that.
  modes->AddComponent<Kiv::Injection::AutoBinder>()
      ->Add(modeManager)
      .Add(turret.GetComponentInChildren<Gameplay::ShootController>(true));
  modes->AddComponent<Kiv::Injection::AutoInjector>()->Add(modeManager);
  modes->SetActive(true);
  // The component belongs to its game object; the caller gets a reference and must not delete it.
  return *modeManager;
}

} // namespace Content
