/*
 * Runs the in-game display of currencies, camp health and buttons. AddRow collects rows, which get
 * their bars only in OnOpened, so a row added while the screen is open waits for the next opening.
 * OnCreated wires the buttons once, and their handlers read the injected pointers at click time.
 * Update calls Refresh every frame to follow the load, the reachable pick-up and the game mode;
 * OnDisable releases the bars and the health display.
 */
#include "gameplay/hud/GameInfoScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "lib/currency/CurrencyBar.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/CurrencyWidgets.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/UIFrame.h"

#include <optional>

namespace Gameplay::UI {
namespace {
// Compares first because Refresh runs every frame while SetActive is needed only on a change.
void SetShown(Engine::GameObject& object, bool shown) {
  if (object.ActiveSelf() != shown) object.SetActive(shown);
}
} // namespace

// Bar is built from the two adapters above it. Members are destroyed in reverse order, so Bar must
// stay declared last to go before them. Rows are held by unique_ptr, which keeps their addresses
// fixed while the vector grows.
struct GameInfoScreen::Row {
  Row(const Kiv::Currency::CurrencyData& data, Engine::Image& image, Engine::Label& label)
      : Currency(&data), Icon(image), Amount(label) {}

  const Kiv::Currency::CurrencyData* Currency;
  Kiv::UI::ImageCurrencyIcon Icon;
  Kiv::UI::LabelCurrencyText Amount;
  // Made on opening and dropped on closing, so it follows the balance only while shown.
  std::optional<Kiv::Currency::CurrencyBar> Bar;
};

GameInfoScreen::GameInfoScreen() = default;
// Defined here because Row is complete only in this source, and unique_ptr needs the full type to
// delete one.
GameInfoScreen::~GameInfoScreen() = default;

void GameInfoScreen::AddRow(const Kiv::Currency::CurrencyData& currency, Engine::Image& icon, Engine::Label& amount) {
  _rows.push_back(std::make_unique<Row>(currency, icon, amount));
}

void GameInfoScreen::OnCreated() {
  if (Engine::Button* drop = dropButton.Get())
    drop->OnClick.Subscribe([this] {
      if (_heroPickUpController) _heroPickUpController->DropLastGrabbed();
    });
  if (Engine::Button* grab = pickUpButton.Get())
    grab->OnClick.Subscribe([this] {
      if (_heroPickUpController) _heroPickUpController->Grab();
    });
  if (Engine::Button* pause = pauseButton.Get())
    pause->OnClick.Subscribe([this] {
      if (_uiFrame) _uiFrame->Open<PauseMenuScreen>();
    });
  if (Engine::Button* help = howToButton.Get())
    help->OnClick.Subscribe([this] {
      if (_uiFrame) _uiFrame->Open<HowToPlayScreen>();
    });
}

void GameInfoScreen::OnOpened() {
  if (_currencyModel)
    for (auto& row : _rows) {
      // Replaces any bar left from an earlier opening, so a row never holds two.
      row->Bar.emplace(row->Amount, &row->Icon);
      row->Bar->Initialize(*_currencyModel, row->Currency);
    }
  if (Kiv::UI::HealthSliderBar* bar = healthSliderBar.Get(); bar && _campHealthController) {
    bar->Initialize(*_campHealthController);
    bar->Refresh();
  }
  Refresh();
}

void GameInfoScreen::Update() { Refresh(); }

// Drop shows only where the run allows dropping and works while something is carried; grab
// works while a free pick-up is in reach, even past the carry limit. Both leave the turret's
// view to the fight.
void GameInfoScreen::Refresh() {
  if (!_heroPickUpController || !_gameplayConfig) return;
  // Without a mode manager the run counts as digging.
  const bool digging = !_gameModeManager || !_gameModeManager->IsProtectMode();
  if (Engine::Button* drop = dropButton.Get()) {
    SetShown(drop->GetGameObject(), digging && _gameplayConfig->DropEnabled());
    drop->SetInteractable(_heroPickUpController->GrabbedCount() > 0);
  }
  if (Engine::Button* grab = pickUpButton.Get()) {
    SetShown(grab->GetGameObject(), digging);
    grab->SetInteractable(_heroPickUpController->ClosestTarget() != nullptr);
  }
}

void GameInfoScreen::OnDisable() {
  for (auto& row : _rows) row->Bar.reset();
  if (Kiv::UI::HealthSliderBar* bar = healthSliderBar.Get()) bar->Clear();
}

} // namespace Gameplay::UI
