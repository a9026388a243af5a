#pragma once

namespace Engine {
class Template;
}

namespace Content::RunScreens {

// The run's two end screens: the win with its rewards in full, and the loss or give-up with
// the objective's progress and the share of the rewards it earned. Each ends on Continue.
const Engine::Template& GameComplete();
const Engine::Template& GameOver();

} // namespace Content::RunScreens
