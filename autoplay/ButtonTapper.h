#pragma once
#include "engine/core/Object.h"

namespace Engine {
class Button;
}

namespace Autoplay {

// Taps buttons where they are drawn, through the same pointer path a finger takes: it waits
// for a new button's screen to settle, then holds the tap for a few frames, as a finger does.
class ButtonTapper {
public:
  ~ButtonTapper();

  // Works towards a tap of button; true on the frame the finger lifts from it. A button that
  // is hidden or not pressable is waited for.
  bool Tap(Engine::Button& button);
  // Forgets a tap under way (lifting the finger), so the next button starts afresh.
  void Reset();

private:
  Engine::Handle<Engine::Button> _button;
  int _settleFrames = 0;
  int _heldFrames = 0;
};

} // namespace Autoplay
