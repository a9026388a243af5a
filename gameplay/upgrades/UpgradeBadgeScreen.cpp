/*
 * Shows or hides two world pins by whether their areas sell something affordable. Start ties each
 * pin to canvas, camera and area, then runs the first refresh; later ones come from the balance
 * event.
 */
#include "gameplay/upgrades/UpgradeBadgeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/upgrades/UpgradeAreaController.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/WorldTargetPin.h"

namespace Gameplay::Upgrades {
namespace {
// The pins are built before the screen knows its frame's canvas.
void Point(Kiv::UI::WorldTargetPin* pin, Engine::Canvas* canvas, Engine::Camera* camera, UpgradeAreaController& area) {
  if (!pin) return;
  if (!pin->canvas) pin->SetCanvas(canvas);
  pin->SetCamera(camera);
  pin->SetTarget(&area.GetTransform());
}

void Show(Kiv::UI::WorldTargetPin* pin, bool shown) {
  if (pin) pin->GetGameObject().SetActive(shown);
}
} // namespace

void UpgradeBadgeScreen::Start() {
  // The balances outlive this screen: both belong to the scene's context.
  _currencyModel->OnCurrencyChanged().Subscribe([this](const std::string&) { Refresh(); });
  auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
  Point(digTargetPin.Get(), canvas, _camera, *_digArea);
  Point(protectTargetPin.Get(), canvas, _camera, *_protectArea);
  // The event reports only changes, so the opening balances need a look of their own.
  Refresh();
}

// AnyAffordable throws for an upgrade type without a registered provider, so both areas' providers
// must be registered before Start.
void UpgradeBadgeScreen::Refresh() {
  Show(digTargetPin.Get(), _upgradeManager->AnyAffordable(_digArea->UpgradeTypeData(), *_currencyModel));
  Show(protectTargetPin.Get(), _upgradeManager->AnyAffordable(_protectArea->UpgradeTypeData(), *_currencyModel));
}

} // namespace Gameplay::Upgrades
