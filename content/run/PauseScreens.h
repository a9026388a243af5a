#pragma once

namespace Engine {
class Template;
}

namespace Content::RunScreens {

// The pause menu (Resume, How to play, Quit run) and the how-to-play card.
const Engine::Template& PauseMenu();
const Engine::Template& HowToPlay();

} // namespace Content::RunScreens
