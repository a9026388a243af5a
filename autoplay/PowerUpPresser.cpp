#include "autoplay/PowerUpPresser.h"

#include "autoplay/AutoplaySummary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "frame/Injector.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/powerups/PowerUpSelectorButton.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "lib/ui/UIFrame.h"

#include <vector>

namespace Autoplay {
namespace {
// Long enough for a screen to open and lay out before it is read, as a player looks first.
constexpr int SettleFrames = 20;
} // namespace

PowerUpPresser::PowerUpPresser(std::shared_ptr<Kiv::Injection::Injector> injector, AutoplaySummary& summary)
    : _injector(std::move(injector)), _summary(summary) {}

PowerUpPresser::~PowerUpPresser() {
  if (auto* manager = _manager.Get()) manager->OnPowerUpUsed.Unsubscribe(_usedToken);
}

Engine::Button* PowerUpPresser::ChooseOffer() {
  using Gameplay::PowerUps::PowerUpSelectorScreen;
  auto* frame = _injector->Get<Kiv::UiFramework::UIFrame>();
  if (!frame || !frame->IsCreated(Engine::TypeKeyOf<PowerUpSelectorScreen>())) return nullptr;
  auto* selector = &frame->Get<PowerUpSelectorScreen>();
  if (!selector->IsOpened()) return nullptr;
  std::vector<Engine::Button*> shown;
  for (size_t i = 0; i < selector->selectorButtons.size(); ++i)
    if (selector->Offered(i) && selector->selectorButtons[i])
      shown.push_back(selector->selectorButtons[i]->button.Get());
  if (shown.empty()) return nullptr;
  return shown[static_cast<size_t>(Engine::Random::Bot().Range(0, static_cast<int>(shown.size())))];
}

Engine::Button* PowerUpPresser::ChooseReadyPowerUp() {
  if (!_manager || !_manager->HasAnyPowerUp()) return nullptr;
  // Bound by the scene: no search of the scene's objects every frame.
  auto* carrier = _injector->Get<Gameplay::HeroPickUpController>();
  auto* bar = _injector->Get<Gameplay::PowerUps::PowerUpBar>();
  if (!carrier || carrier->GrabbedCount() == 0 || !bar || !bar->GetGameObject().ActiveInHierarchy()) return nullptr;
  for (const auto& held : _manager->HeldPowerUps())
    if (auto* button = bar->ButtonOf(*held.Data); button && button->button && button->button->Interactable())
      return button->button.Get();
  return nullptr;
}

bool PowerUpPresser::Update() {
  if (!_manager)
    if (auto* manager = _injector->Get<Gameplay::PowerUps::PowerUpManager>()) {
      _manager = manager;
      _usedToken = manager->OnPowerUpUsed.Subscribe([this](const auto&) { ++_summary.powerUpsUsed; });
    }
  if (!_button) {
    Engine::Button* offer = ChooseOffer();
    Engine::Button* choice = offer ? offer : ChooseReadyPowerUp();
    if (!choice) return false;
    _button = choice;
    _settleFrames = offer ? SettleFrames : 0;
  }
  Engine::Button* button = _button.Get();
  if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) {
    _button.Reset();
    _tapper.Reset();
    return false;
  }
  if (_tapper.Tap(*button, _settleFrames)) _button.Reset();
  return true;
}

} // namespace Autoplay
