#include "autoplay/ButtonTapper.h"

#include "autoplay/BotPointer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {
namespace {
// Long enough for a screen's opening to finish and its layout to reach the screen.
constexpr int SettleFrames = 30;
// A tap that is held for a few frames, as a finger's is.
constexpr int TapFrames = 3;

glm::vec2 CentreOf(Engine::Button& button) {
  return Engine::RectTransform::Of(button.GetGameObject()).ScreenRect().Center();
}
} // namespace

ButtonTapper::~ButtonTapper() { Reset(); }

void ButtonTapper::Reset() {
  if (_heldFrames > 0 && _button) Engine::Input::InjectPointerUp(BotPointer, CentreOf(*_button));
  _button = nullptr;
  _heldFrames = 0;
}

bool ButtonTapper::Tap(Engine::Button& button) {
  if (_button != &button) {
    Reset();
    _button = &button;
    _settleFrames = SettleFrames;
  }
  if (!button.GetGameObject().ActiveInHierarchy() || !button.Interactable()) return false;
  if (_settleFrames > 0) {
    --_settleFrames;
    return false;
  }
  const glm::vec2 at = CentreOf(button);
  if (_heldFrames == 0) Engine::Input::InjectPointerDown(BotPointer, at);
  if (++_heldFrames < TapFrames) return false;
  Engine::Input::InjectPointerUp(BotPointer, at);
  // Another tap of the same button waits again, in case this one is still being answered.
  _heldFrames = 0;
  _settleFrames = SettleFrames;
  return true;
}

} // namespace Autoplay
