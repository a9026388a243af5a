/*
 * Redraws a health bar at the start and after each upgrade, whatever was upgraded, and does
 * nothing once the bar's handle is empty.
 */
#include "content/run/HealthBarUpgradeRefresh.h"

#include "gameplay/upgrades/UpgradeManager.h"
#include "lib/ui/HealthSliderBar.h"

namespace Content {

void HealthBarUpgradeRefresh::OnReady() {
  _upgrades->OnUpgraded().Subscribe([this](const Gameplay::Upgrades::UpgradeData&, int) { Refresh(); });
}

void HealthBarUpgradeRefresh::Start() { Refresh(); }

void HealthBarUpgradeRefresh::Refresh() {
  if (Kiv::UI::HealthSliderBar* b = bar.Get()) b->Refresh();
}

} // namespace Content
