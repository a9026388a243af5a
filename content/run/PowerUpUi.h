#pragma once
#include "lib/ui/UIScreenConfigData.h"

namespace Engine {
class Transform;
}

namespace Content {

// The power-up bar at the bottom of the HUD canvas (centred, clear of the joystick's resting
// place), bound for the mode switch and injected with the power-up manager.
void BuildPowerUpBar(Engine::Transform& canvas);
// The selector screen's entry for the gameplay scene's screen table.
Kiv::UiFramework::UIScreenConfigData PowerUpSelectorScreenConfig();

} // namespace Content
