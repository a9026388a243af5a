#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Button;
}

namespace Gameplay::UI {

// The pause menu: Resume closes it, Quit and How to play only report; the run driver gives
// the run up or opens the help screen.
class PauseMenuScreen final : public Kiv::UiFramework::UIScreen<> {
public:
  // Editor-set; the resume and help buttons are optional.
  Engine::Handle<Engine::Button> quitButton;
  Engine::Handle<Engine::Button> resumeButton;
  Engine::Handle<Engine::Button> helpButton;

  Engine::Event<> OnQuit;
  Engine::Event<> OnHelp;

protected:
  void OnCreated() override;
};

} // namespace Gameplay::UI
