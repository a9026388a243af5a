/*
 * Plays a finger's tap on a button over several frames by injecting pointer events. Tap is meant
 * to be called once a frame with the same button until it returns true; a different button goes
 * through Reset first.
 */
#include "autoplay/ButtonTapper.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {
namespace {
// A tap that is held for a few frames, as a finger's is.
constexpr int TapFrames = 3;

glm::vec2 CentreOf(Engine::Button& button) {
  return Engine::RectTransform::Of(button.GetGameObject()).ScreenRect().Center();
}
} // namespace

ButtonTapper::ButtonTapper(int pointer) : _pointer(pointer) {}

ButtonTapper::~ButtonTapper() { Reset(); }

void ButtonTapper::Reset() {
  if (_heldFrames > 0 && _button) Engine::Input::InjectPointerUp(_pointer, CentreOf(*_button));
  _button = nullptr;
  _heldFrames = 0;
}

bool ButtonTapper::Tap(Engine::Button& button, int settleFrames) {
  if (_button != &button) {
    Reset();
    _button = &button;
    _settleFrames = settleFrames;
  }
  if (!button.GetGameObject().ActiveInHierarchy() || !button.Interactable()) return false;
  // Reached only while the button is active and interactable, so frames spent hidden do not count
  // as settling.
  if (_settleFrames > 0) {
    --_settleFrames;
    return false;
  }
  const glm::vec2 at = CentreOf(button);
  if (_heldFrames == 0) Engine::Input::InjectPointerDown(_pointer, at);
  // With TapFrames at 3, the first call here presses, the second holds and the third lifts.
  if (++_heldFrames < TapFrames) return false;
  Engine::Input::InjectPointerUp(_pointer, at);
  _heldFrames = 0;
  _button = nullptr;
  return true;
}

} // namespace Autoplay
