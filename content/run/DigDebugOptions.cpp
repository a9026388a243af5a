/*
 * Fills the debug panel with cheats and views for the dig scene. Start adds the overlay component,
 * gathers the options in a local set and hands that set to the registry, whose registration the
 * component keeps. The options are lambdas that run later on the component's injected pointers, so
 * each action tests its pointer when it is used, not when it is added.
 */
#include "content/run/DigDebugOptions.h"

#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/run/CaveOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/debug/DebugOptionSet.h"
#include "engine/platform/debug/DebugRegistry.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/powerups/IPowerUpConfigData.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"

#include <utility>

namespace Content {

void DigDebugOptions::Start() {
  // The overlay has to exist before the options do: the toggle reads and writes it without a null
  // test.
  _overlay = GetGameObject().AddComponent<CaveOverlay>();
  _overlay->generator = generator;
  Engine::DebugOptionSet options("Dig");
  options.AddBool(
      "Cave", "Cave overlay", [this] { return _overlay->IsVisible(); }, [this](bool on) { _overlay->SetVisible(on); });
  options.AddAction("Cave", "Reveal map", [this] {
    if (_tiles) _tiles->RevealMap();
  });
  options.AddAction("Resources", "Add 10 of each resource", [this] {
    if (!_balance) return;
    for (const auto* currency : ConfigAssets().All<Kiv::Currency::CurrencyData>())
      if (currency->Uid != "coin") _balance->ChangeCurrency(currency->Uid, 10);
  });
  // One pick of each, in configuration order, as the selector would grant it.
  options.AddAction("Cheat", "Add all power-ups", [this] {
    if (!_powerUps || !_powerUpConfig) return;
    for (const auto& powerUp : _powerUpConfig->PowerUps()) _powerUps->Add(powerUp);
  });
  options.AddAction("Enemies", "Spawn enemies", [this] {
    if (!_enemies) return;
    // Three of each kind: four configured kinds would give 12 enemies a press.
    for (const auto* kind : ConfigAssets().All<Gameplay::EnemyData>())
      for (int i = 0; i < 3; ++i) _enemies->Create({kind});
  });
  // The turret's view without waiting for a wave.
  options.AddAction("Modes", "Protect mode", [this] {
    if (_gameModeManager) _gameModeManager->Change(Gameplay::GameMode::Protect);
  });
  options.AddAction("Modes", "Dig mode", [this] {
    if (_gameModeManager) _gameModeManager->Change(Gameplay::GameMode::Dig);
  });
  // A look at the upgrade screens without flying there.
  for (const auto& area : {std::pair{"Fly to the rig's shop", CampLayout::DigUpgradeArea},
                           std::pair{"Fly to the armoury", CampLayout::ProtectUpgradeArea}})
    options.AddAction("Upgrades", area.first, [this, place = area.second] { FlyHeroTo(place); });
  // The range takes play from a standstill at 0 to four times normal speed.
  options.AddFloat(
      "Time", "Time scale", [] { return Engine::Time::TimeScale(); }, [](float v) { Engine::Time::SetTimeScale(v); },
      0.0f, 4.0f);
  // The set is moved away here, so every option has to be added above this line.
  _registration = Engine::DebugRegistry::Register(std::move(options));
}

// Moves the hero to a place at once and stops it there. Without the zeroed velocity a hero in
// flight would carry its old speed on from the new place. A hero with no rigidbody is only moved.
void DigDebugOptions::FlyHeroTo(glm::vec3 place) {
  if (!_hero) return;
  _hero->SetPosition(place);
  if (auto* body = _hero->GetGameObject().GetComponent<Engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
}

} // namespace Content
