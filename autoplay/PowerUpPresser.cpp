/*
 * Works on one button at a time: Update picks a target, keeps it in a handle across calls and taps
 * it until the tapper reports the tap done. An open selector's offer goes before a held power-up.
 * Whether a held one is worth pressing is judged from the pilot's path, the hero's height and the
 * load carried. The manager's events, not the taps, feed the summary's counts.
 */
#include "autoplay/PowerUpPresser.h"

#include "autoplay/AutoplaySummary.h"
#include "autoplay/DigPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "frame/Injector.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/powerups/BombPowerUpController.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/powerups/PowerUpSelectorButton.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "gameplay/powerups/ScannerPowerUpController.h"
#include "gameplay/powerups/TeleportPowerUpController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/ui/UIFrame.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <optional>

namespace Autoplay {
namespace {
// Long enough for a screen to open and lay out before it is read, as a player looks first.
constexpr int SettleFrames = 20;
// A deposit further along the path than this is out of sight: worth a scan.
constexpr size_t NearDepositCells = 12;
// Of the next cells of the path, this many still rock: worth a bomb.
constexpr size_t BombLookAhead = 4;
constexpr int BombTiles = 3;
// Further from the start area than this with a full load: worth a teleport.
constexpr float FarFromCamp = 15.0f;
} // namespace

PowerUpPresser::PowerUpPresser(std::shared_ptr<Kiv::Injection::Injector> injector, AutoplaySummary& summary,
                               const DigPilot& pilot)
    : _injector(std::move(injector)), _summary(summary), _pilot(pilot) {}

PowerUpPresser::~PowerUpPresser() {
  // Both callbacks capture this, so they have to be removed while the manager still lives. An
  // empty handle means the manager went first and took its events with it.
  if (auto* manager = _manager.Get()) {
    manager->OnPowerUpUsed.Unsubscribe(_usedToken);
    manager->OnTilesBlasted.Unsubscribe(_blastedToken);
  }
}

Engine::Button* PowerUpPresser::ChooseOffer() {
  using Gameplay::PowerUps::PowerUpSelectorScreen;
  auto* frame = _injector->Get<Kiv::UiFramework::UIFrame>();
  if (!frame || !frame->IsCreated(Engine::TypeKeyOf<PowerUpSelectorScreen>())) return nullptr;
  auto* selector = &frame->Get<PowerUpSelectorScreen>();
  if (!selector->IsOpened()) return nullptr;
  // On the stack: the bot's frames are counted with the game's.
  std::array<Engine::Button*, PowerUpSelectorScreen::ButtonCount> shown{};
  // Offered buttons are packed to the front so the draw covers just those: with slots 0 and 2
  // offered, shown holds the two side by side and count is 2.
  size_t count = 0;
  for (size_t i = 0; i < selector->selectorButtons.size(); ++i)
    if (selector->Offered(i) && selector->selectorButtons[i])
      shown[count++] = selector->selectorButtons[i]->button.Get();
  if (count == 0) return nullptr;
  return shown[static_cast<size_t>(Engine::Random::Bot().Range(0, static_cast<int>(count)))];
}

bool PowerUpPresser::Helps(const Gameplay::PowerUps::PowerUpController& powerUp) const {
  using namespace Gameplay::PowerUps;
  // Bound by the scene: no search of the scene's objects every frame.
  auto* carrier = _injector->Get<Gameplay::HeroPickUpController>();
  const std::optional<glm::vec3> at = _pilot.HeroPosition();
  if (!carrier || !at) return false;
  const bool underground = at->y < 0.5f;
  const int carried = carrier->GrabbedCount();
  // With a deposit as the goal, 12 cells ahead hold the scan back and 13 allow it. Any other goal
  // allows it too, as long as the hero is underground with empty hands.
  if (dynamic_cast<const ScannerPowerUpController*>(&powerUp))
    return underground && carried == 0 && (!_pilot.DiggingToDeposit() || _pilot.PathCellsAhead() > NearDepositCells);
  if (dynamic_cast<const BombPowerUpController*>(&powerUp))
    return underground && _pilot.DiggingToDeposit() && _pilot.TilesAhead(BombLookAhead) >= BombTiles;
  if (dynamic_cast<const TeleportPowerUpController*>(&powerUp)) {
    auto* carrySize = _injector->Get<Gameplay::Stats::ICarrySizeStatOwner>();
    // The stat is cut to a whole number and kept at 1 or more, so that an empty load never counts
    // as full. Without the stat, 3 is taken as full.
    const int full = carrySize ? std::max(1, static_cast<int>(carrySize->Value())) : 3;
    auto* home = _injector->Get<Engine::Transform>(Gameplay::InjectConstant::StartArea);
    return carried >= full && home && glm::distance(*at, home->Position()) > FarFromCamp;
  }
  // Other kinds of power-up are left unpressed on the bar.
  return false;
}

Engine::Button* PowerUpPresser::ChooseReadyPowerUp() {
  if (!_manager || !_manager->HasAnyPowerUp()) return nullptr;
  auto* bar = _injector->Get<Gameplay::PowerUps::PowerUpBar>();
  if (!bar || !bar->GetGameObject().ActiveInHierarchy()) return nullptr;
  // The first held power-up that passes wins, so the order held decides when two would help.
  for (const auto& held : _manager->HeldPowerUps()) {
    const auto* controller = held.Controller.Get();
    auto* button = bar->ButtonOf(*held.Data);
    if (controller && button && button->button && button->button->Interactable() && Helps(*controller))
      return button->button.Get();
  }
  return nullptr;
}

bool PowerUpPresser::Update() {
  // Tried on every call until the manager is bound, and the subscriptions are made just once for
  // it. Offers can be tapped before that.
  if (!_manager)
    if (auto* manager = _injector->Get<Gameplay::PowerUps::PowerUpManager>()) {
      _manager = manager;
      _usedToken = manager->OnPowerUpUsed.Subscribe([this](const auto&) { ++_summary.powerUpsUsed; });
      _blastedToken = manager->OnTilesBlasted.Subscribe([this](int32_t tiles) { _summary.tilesBlasted += tiles; });
    }
  if (!_button) {
    Engine::Button* offer = ChooseOffer();
    Engine::Button* choice = offer ? offer : ChooseReadyPowerUp();
    if (!choice) return false;
    _button = choice;
    // Only a selector offer waits for the settling frames. A bar button gets 0, since the bar had
    // to be active already to be chosen.
    _settleFrames = offer ? SettleFrames : 0;
  }
  Engine::Button* button = _button.Get();
  // The target can vanish, hide or be disabled between calls. The tapper is reset along with it so
  // that a half-made tap does not carry over to the next button.
  if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) {
    _button.Reset();
    _tapper.Reset();
    return false;
  }
  if (_tapper.Tap(*button, _settleFrames)) _button.Reset();
  return true;
}

} // namespace Autoplay
