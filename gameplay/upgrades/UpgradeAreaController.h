#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay::Upgrades {

struct UpgradeTypeData;

// A camp's upgrade area: flying in opens the upgrade screen for its provider, leaving closes
// it. Its physics layer decides who can come in; the hero is the one expected.
class UpgradeAreaController final : public Engine::Component {
  KIV_INJECTABLE(UpgradeAreaController);

public:
  // Editor-set.
  const ::Gameplay::Upgrades::UpgradeTypeData* upgradeTypeData = nullptr;
  // The upgrade screen shows the camp's repair.
  bool canRepair = false;

  // After the screen opened; the tutorial listens.
  Engine::Event<> OnEnter;

  const ::Gameplay::Upgrades::UpgradeTypeData& UpgradeTypeData() const { return *upgradeTypeData; }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

private:
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
};
KIV_INJECT_POINTS(UpgradeAreaController, void, KIV_INJECT(_uiFrame));

} // namespace Gameplay::Upgrades
