#pragma once
#include "autoplay/BotPointer.h"
#include "autoplay/ButtonTapper.h"

namespace Autoplay {

// Taps the home screen's Play button, once the screen has opened and settled.
class PlayPresser {
public:
  // False while the scene shows no Play button.
  bool Update();

private:
  Engine::Handle<Engine::Button> _button;
  ButtonTapper _tapper{BotPointer};
};

} // namespace Autoplay
