#pragma once

namespace Gameplay {
class GameplayManager;
}

namespace Content {

// Gives the run driver the gameplay scene's screens: the frame's settings (the canvas and the
// screens in drawing order, later ones on top, all made when the frame initialises), the
// screens that stop game time while open and those that open when play begins. The screens of
// the run are listed in one table in GameplayUi.cpp.
void ConfigureGameplayUi(Gameplay::GameplayManager& manager);

} // namespace Content
