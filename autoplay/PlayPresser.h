#pragma once
#include "engine/core/Object.h"

namespace Engine {
class Button;
}

namespace Autoplay {

// Taps the home screen's Play button where it is drawn, through the same pointer path a
// finger takes, once the screen has opened and settled.
class PlayPresser {
public:
  // False while the scene shows no Play button.
  bool Update();

private:
  Engine::Handle<Engine::Button> _button;
  int _settleFrames = 0;
  int _heldFrames = 0;
};

} // namespace Autoplay
