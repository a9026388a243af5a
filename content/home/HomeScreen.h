#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Button;
}

namespace Home {

// The main menu: the title, Play and the settings button. It only raises events; whoever
// owns the scene's frame decides what they do.
class HomeScreen : public Kiv::UiFramework::UIScreen<> {
public:
  // Editor-set (the template's buttons; the talent button is optional).
  Engine::Handle<Engine::Button> talentButton;
  Engine::Handle<Engine::Button> playButton;
  Engine::Handle<Engine::Button> settingsButton;

  Engine::Event<> OnTalent;
  Engine::Event<> OnPlay;
  Engine::Event<> OnSettings;

  // The template of this screen, registered as "HomeScreen".
  static const Engine::Template& ScreenTemplate();

protected:
  void OnCreated() override;
};

} // namespace Home
