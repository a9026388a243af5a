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
  // Long enough for a screen's opening to finish and its layout to reach the screen.
  static constexpr int SettleFrames = 30;

  explicit ButtonTapper(int pointer);
  ~ButtonTapper();
  ButtonTapper(const ButtonTapper&) = delete;
  ButtonTapper& operator=(const ButtonTapper&) = delete;

  // Works towards a tap of button, first waiting settleFrames; true on the frame the finger
  // lifts from it. A button that is hidden or not pressable is waited for. Tapping the same
  // button again starts afresh, settling first, in case the last tap is still being answered.
  bool Tap(Engine::Button& button, int settleFrames = SettleFrames);
  // Forgets a tap under way (lifting the finger), so the next button starts afresh.
  void Reset();

private:
  int _pointer;
  Engine::Handle<Engine::Button> _button;
  int _settleFrames = 0;
  int _heldFrames = 0;
};

} // namespace Autoplay
