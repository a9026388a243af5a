/*
 * Turns one ordered table of screens into the lists a run driver needs. Screens builds a row for
 * each screen with its config and two flags; ConfigureGameplayUi copies every config into the
 * settings and adds the screen's type to the pausing or the opening list where a flag is set. The
 * row order carries meaning, as it becomes the drawing order, so a new screen's place in the table
 * decides what it covers.
 */
#include "content/run/GameplayUi.h"

#include "content/run/EndScreens.h"
#include "content/run/HudScreens.h"
#include "content/run/ObjectiveUi.h"
#include "content/run/PauseScreens.h"
#include "content/run/PowerUpUi.h"
#include "content/run/RunScreens.h"
#include "content/upgrades/UpgradeUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hero/JoystickScreen.h"
#include "gameplay/hud/CarrySizeInfoScreen.h"
#include "gameplay/hud/CrosshairScreen.h"
#include "gameplay/hud/DamageVignetteScreen.h"
#include "gameplay/hud/GameCompleteScreen.h"
#include "gameplay/hud/GameInfoScreen.h"
#include "gameplay/hud/GameOverScreen.h"
#include "gameplay/hud/HitMarkerScreen.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/hud/WaveWarningScreen.h"
#include "gameplay/run/GameplayManager.h"
#include "gameplay/tutorial/ProtectTutorialScreen.h"
#include "gameplay/upgrades/UpgradeBadgeScreen.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/ui/UIScreenConfigData.h"

namespace Content {
namespace {
using Kiv::UiFramework::UIScreenConfigData;

// One row of the table. Both flags default to false, so a row that names neither is registered and
// nothing more: the crosshair and the protect hint are such rows.
struct GameplayScreen {
  UIScreenConfigData Config;
  bool PausesPlay = false;
  bool OpensAtPlay = false;
};

// In drawing order. Every screen but the objective kinds' own is made when the frame
// initialises: the run driver and the mode switch look them up.
std::vector<GameplayScreen> Screens() {
  std::vector<GameplayScreen> screens{
      {.Config = UIScreenConfigData::For<Gameplay::Upgrades::UpgradeBadgeScreen>(UpgradeBadgeScreenTemplate()),
       .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::JoystickScreen>(RunScreens::Joystick()), .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::UI::DamageVignetteScreen>(HudScreens::DamageVignette()),
       .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::UI::CarrySizeInfoScreen>(HudScreens::CarrySizeInfo()),
       .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::UI::WaveWarningScreen>(HudScreens::WaveWarning()),
       .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::UI::HitMarkerScreen>(HudScreens::HitMarkers()), .OpensAtPlay = true},
      {.Config = UIScreenConfigData::For<Gameplay::UI::GameInfoScreen>(HudScreens::GameInfo()), .OpensAtPlay = true},
  };
  // The objective kinds' screens come from a list made elsewhere and land here, above the HUD rows
  // and below the crosshair and the dialogs. They neither pause play nor open with it.
  for (const UIScreenConfigData& kind : ObjectiveKindScreenConfigs()) screens.push_back({.Config = kind});
  // Rows from here on cover the HUD. The two end screens come last, so they lie over all the
  // others.
  screens.insert(
      screens.end(),
      {
          {.Config = UIScreenConfigData::For<Gameplay::UI::CrosshairScreen>(RunScreens::Crosshair())},
          {.Config = UIScreenConfigData::For<Gameplay::UI::ProtectTutorialScreen>(RunScreens::ProtectHint())},
          {.Config = PowerUpSelectorScreenConfig(), .PausesPlay = true},
          {.Config = UIScreenConfigData::For<Gameplay::Upgrades::UpgradeScreen>(UpgradeScreenTemplate()),
           .PausesPlay = true},
          {.Config = UIScreenConfigData::For<Gameplay::UI::PauseMenuScreen>(RunScreens::PauseMenu()),
           .PausesPlay = true},
          {.Config = UIScreenConfigData::For<Gameplay::HowToPlayScreen>(RunScreens::HowToPlay()), .PausesPlay = true},
          {.Config = ObjectiveBriefingConfig(), .PausesPlay = true},
          {.Config = UIScreenConfigData::For<Gameplay::GameCompleteScreen>(RunScreens::GameComplete()),
           .PausesPlay = true},
          {.Config = UIScreenConfigData::For<Gameplay::GameOverScreen>(RunScreens::GameOver()), .PausesPlay = true},
      });
  return screens;
}

// Finds the canvas template or registers it on first use, so configuring a second manager shares
// it and does not register the name twice.
const Engine::Template& CanvasTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("GameplayCanvas")) return *t;
  return Engine::Templates::Register("GameplayCanvas", [](Engine::GameObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Every screen shape fits a square around the middle, so an upright phone keeps the HUD
    // as large as a landscape one.
    canvas->referenceResolution = {800.0f, 800.0f};
    canvas->sortingOrder = 10; // over the HUD's widgets: the selector covers the power-up bar
    // Expand takes the smaller of the two ratios to the reference: 1920 by 1080 scales by 1080 /
    // 800 = 1.35, and so does 1080 by 1920.
    canvas->screenMatchMode = Engine::ScreenMatchMode::Expand;
    Engine::RectTransform::Of(root);
  });
}

} // namespace

// Appends to the manager's lists without clearing them, so a second call on the same manager would
// list every screen twice. The flags are read independently: a row that set both would go into
// both lists.
void ConfigureGameplayUi(Gameplay::GameplayManager& manager) {
  manager.uiSettingsData.CanvasRoot = &CanvasTemplate();
  for (const GameplayScreen& screen : Screens()) {
    manager.uiSettingsData.screens.push_back(screen.Config);
    if (screen.PausesPlay) manager.pausingScreens.push_back(screen.Config.ScreenType);
    if (screen.OpensAtPlay) manager.playScreens.push_back(screen.Config.ScreenType);
  }
}

} // namespace Content
