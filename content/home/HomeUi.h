#pragma once

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Content {

// Builds the home scene's UI into the active scene: a canvas with the cave backdrop, the
// home screen (open) and the settings screen (made on first use). Play loads
// "GameplayScene" and the settings button opens the settings screen. The frame lives as long
// as the scene; its screens are reachable through it.
Kiv::UiFramework::UIFrame& BuildHomeUi();

} // namespace Content
