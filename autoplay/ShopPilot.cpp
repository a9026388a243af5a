/*
 * Works in two halves that share the scene's objects: Errand names a place for the hero to go, and
 * Update taps through the upgrade screen while it is open. Either one runs FindScene until the
 * screen is known. Update notes each opening, and the next Errand uses that note to mark the
 * nearer area as visited, which holds back another trip there until the hero has moved away.
 */
#include "autoplay/ShopPilot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "frame/Injector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/IRepairData.h"
#include "gameplay/camp/RepairButtonController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/upgrades/UpgradeAreaController.h"
#include "gameplay/upgrades/UpgradeButtonController.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Autoplay {
namespace {
using Gameplay::Upgrades::UpgradeAreaController;
using Gameplay::Upgrades::UpgradeData;
using Gameplay::Upgrades::UpgradeScreen;

// Out of the area's trigger, with room to spare.
constexpr float LeftAreaDistance = 3.0f;
constexpr float RepairBelow = 0.5f;
} // namespace

ShopPilot::ShopPilot(std::shared_ptr<Kiv::Injection::Injector> injector, bool spends)
    : _injector(std::move(injector)), _spends(spends) {}

ShopPilot::~ShopPilot() = default;

bool ShopPilot::FindScene() {
  auto& injector = *_injector;
  auto* frame = injector.Get<Kiv::UiFramework::UIFrame>();
  _upgrades = injector.Get<Gameplay::Upgrades::UpgradeManager>();
  _balance = injector.Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
  _repair = injector.Get<Gameplay::IRepairData>();
  _camp = injector.Get<Gameplay::CampHealthController>();
  _digArea = injector.Get<UpgradeAreaController>(Gameplay::InjectConstant::DigUpgradeArea);
  _protectArea = injector.Get<UpgradeAreaController>(Gameplay::InjectConstant::ProtectUpgradeArea);
  // _repair and _camp are not required: without them WantsRepair is false and upgrades can still
  // be bought. _screen is set last, so callers can take a set _screen as the sign that the search
  // succeeded.
  if (!frame || !_upgrades || !_balance || !_digArea || !_protectArea ||
      !frame->IsCreated(Engine::TypeKeyOf<UpgradeScreen>()))
    return false;
  // Watched through a handle rather than the frame's events: the frame belongs to the scene's
  // context, which may be gone before the bot lets go.
  _screen = &frame->Get<UpgradeScreen>();
  return true;
}

bool ShopPilot::WantsRepair() const {
  if (!_repair || !_camp || _camp->MaxHp() <= 0.0f) return false;
  // With a maximum of 100, health of 49 asks for a repair and 50 does not. The balance must cover
  // the cost as well, or the hero would be sent for nothing.
  return _camp->Hp() < RepairBelow * _camp->MaxHp() &&
         _balance->GetValue(_repair->RepairCurrency().Uid) >= _repair->RepairCost();
}

namespace {
float PriceOf(const Gameplay::Upgrades::UpgradeManager& upgrades, const UpgradeData& upgrade) {
  // Quantities of different currencies are added as equals, so 5 of one and 3 of another rank as
  // 8. The sum only ranks upgrades; IsAffordable decides whether one can be paid for.
  float price = 0.0f;
  for (const auto& cost : upgrades.CurrentCosts(upgrade)) price += cost.Quantity;
  return price;
}
} // namespace

const UpgradeAreaController* ShopPilot::CheapestArea() const {
  float best = std::numeric_limits<float>::max();
  const UpgradeAreaController* cheapest = nullptr;
  for (const UpgradeAreaController* area : {_digArea.Get(), _protectArea.Get()})
    for (const UpgradeData& upgrade : _upgrades->GetUpgradesByType(area->UpgradeTypeData())) {
      if (!_upgrades->IsAffordable(upgrade, *_balance)) continue;
      const float price = PriceOf(*_upgrades, upgrade);
      // Strictly less, so at equal prices the first one found stays, and the dig area is searched
      // first.
      if (price < best) {
        best = price;
        cheapest = area;
      }
    }
  return cheapest;
}

std::optional<glm::vec3> ShopPilot::Errand(const glm::vec3& hero) {
  if (!_screen && !FindScene()) return std::nullopt;
  if (!_spends) return std::nullopt;
  if (_screenWasOpen) {
    // The hero is still in the area whose screen just closed.
    _screenWasOpen = false;
    // The screen does not say which area opened it, so the nearer one is taken; a tie goes to the
    // protect area.
    const float toDig = glm::distance(_digArea->GetTransform().Position(), hero);
    const float toProtect = glm::distance(_protectArea->GetTransform().Position(), hero);
    _visited = toDig < toProtect ? _digArea.Get() : _protectArea.Get();
  }
  if (_visited && glm::distance(_visited->GetTransform().Position(), hero) > LeftAreaDistance) _visited = nullptr;
  // A wanted repair goes before every upgrade, however cheap. If the area chosen is still marked
  // as visited there is no errand at all, not one to the other area.
  const UpgradeAreaController* area = WantsRepair() ? _protectArea.Get() : CheapestArea();
  if (!area || area == _visited) return std::nullopt;
  // Coming into the trigger is what opens the screen, so the hero is sent to the middle of its
  // bounds when there is one.
  if (auto* trigger = area->GetGameObject().GetComponent<Engine::Collider>()) return trigger->GetBounds().Center();
  return area->GetTransform().Position();
}

// The cheapest upgrade the screen lets the player press, tapped; false when there is none.
bool ShopPilot::TapCheapest() {
  float best = std::numeric_limits<float>::max();
  Engine::Button* cheapest = nullptr;
  for (const UpgradeScreen::ShownUpgrade& shown : _screen->Buttons()) {
    Engine::Button* button = shown.Button ? shown.Button->Button() : nullptr;
    // A pressable button alone is not enough: the balance must cover the price too. The search
    // runs again on every call, so it follows the balance as it is spent.
    if (!button || !button->Interactable() || !_upgrades->IsAffordable(*shown.Upgrade, *_balance)) continue;
    const float price = PriceOf(*_upgrades, *shown.Upgrade);
    if (price < best) {
      best = price;
      cheapest = button;
    }
  }
  if (!cheapest) return false;
  _tapper.Tap(*cheapest);
  return true;
}

bool ShopPilot::Update() {
  if (!_screen && !FindScene()) return false;
  if (!_screen || !_screen->IsOpened()) {
    // Runs once, on the change from open to closed, so that a tap cut short by the closing is not
    // carried on to another button.
    if (_screenOpen) _tapper.Reset();
    _screenOpen = false;
    return false;
  }
  // Set only on the first call that sees the screen open; Errand clears it once it has used it.
  if (!_screenOpen) _screenWasOpen = true;
  _screenOpen = true;
  if (_spends) {
    Gameplay::RepairButtonController* repair = _screen->repairButtonController.Get();
    if (WantsRepair() && repair && repair->repairButton && repair->repairButton->GetGameObject().ActiveInHierarchy() &&
        repair->repairButton->Interactable()) {
      _tapper.Tap(*repair->repairButton);
      return true;
    }
    if (TapCheapest()) return true;
  }
  // Reached when the bot does not spend or nothing is left to buy. CloseButton is used when
  // ResumeButton is not set, and with neither the pilot still reports the screen as its own.
  Engine::Button* exit = _screen->ResumeButton ? _screen->ResumeButton.Get() : _screen->CloseButton.Get();
  if (exit) _tapper.Tap(*exit);
  return true;
}

} // namespace Autoplay
