#pragma once
#include "lib/ui/UIScreenConfigData.h"

#include <vector>

namespace Kiv::Config {
class ConfigRegistry;
}

namespace Content {

// The run's objective manager, with the objective list of objectives.json, bound for the run
// driver and the debug options.
void BuildObjectiveManager(const Kiv::Config::ConfigRegistry& assets);
// The objective line under the resource balances at the top left, on a canvas of its own: a
// label and a bar that every objective kind drives, bound for the objective controllers.
void BuildObjectiveProgress();

// Each objective kind's own screen for the run's frame, made when its objective opens it (once
// the controller it shows is bound).
std::vector<Kiv::UiFramework::UIScreenConfigData> ObjectiveKindScreenConfigs();
// The briefing before play, made when the frame initialises; it stops game time while open.
Kiv::UiFramework::UIScreenConfigData ObjectiveBriefingConfig();

} // namespace Content
