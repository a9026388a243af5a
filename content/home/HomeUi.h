#pragma once

namespace Content {

// Builds the home scene's UI into the active scene, into the UIFrame bound in the injector
// (the home context's) as soon as it is bound: a canvas with the cave backdrop, the home
// screen (open) and the settings screen (made on first use). Play loads "GameplayScene" and
// the settings button opens the settings screen; the screens are reachable through the frame.
void BuildHomeUi();

} // namespace Content
