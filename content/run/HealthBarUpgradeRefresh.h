#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

namespace Gameplay::Upgrades {
class UpgradeManager;
}
namespace Kiv::UI {
class HealthSliderBar;
}

namespace Content {

// Keeps a health bar current when an upgrade raises its unit's maximum, which the unit tells
// nobody; and draws it once play starts, after the run's stats are set.
class HealthBarUpgradeRefresh final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HealthBarUpgradeRefresh);

public:
  // Editor-set.
  Engine::Handle<Kiv::UI::HealthSliderBar> bar;

  void OnReady() override;
  void Start() override;

private:
  void Refresh();

  // The run's, which outlives the bar: both belong to the scene.
  Gameplay::Upgrades::UpgradeManager* _upgrades = nullptr;
};
KIV_INJECT_POINTS(HealthBarUpgradeRefresh, void, KIV_INJECT(_upgrades));

} // namespace Content
