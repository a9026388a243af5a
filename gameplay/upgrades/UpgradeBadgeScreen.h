#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Camera;
}
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Kiv::UI {
class WorldTargetPin;
}

namespace Gameplay::Upgrades {

class UpgradeAreaController;
class UpgradeManager;

// Always open during a run: a badge over each upgrade area while something there is
// affordable, so the player knows when a trip to the camp pays off. Only balances change what
// is affordable (a purchase spends), so it looks again on every change of a balance.
class UpgradeBadgeScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(UpgradeBadgeScreen);

public:
  // Editor-set.
  Engine::Handle<Kiv::UI::WorldTargetPin> digTargetPin;
  Engine::Handle<Kiv::UI::WorldTargetPin> protectTargetPin;

  void Start() override;
  void Refresh();

private:
  UpgradeAreaController* _digArea = nullptr;
  UpgradeAreaController* _protectArea = nullptr;
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  Engine::Camera* _camera = nullptr;
  UpgradeManager* _upgradeManager = nullptr;
};
KIV_INJECT_POINTS(UpgradeBadgeScreen, void, KIV_INJECT(_digArea, ::Gameplay::InjectConstant::DigUpgradeArea),
                  KIV_INJECT(_protectArea, ::Gameplay::InjectConstant::ProtectUpgradeArea),
                  KIV_INJECT(_currencyModel, ::Gameplay::InjectConstant::ResourceCurrency), KIV_INJECT(_camera),
                  KIV_INJECT(_upgradeManager));

} // namespace Gameplay::Upgrades
