#include "autoplay/PlayPresser.h"

#include "autoplay/BotPointer.h"
#include "content/home/HomeScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {
namespace {
// Long enough for the screen's opening to finish and its layout to reach the screen.
constexpr int SettleFrames = 30;
// A tap that is held for a few frames, as a finger's is.
constexpr int TapFrames = 3;
} // namespace

bool PlayPresser::Update() {
  if (!_button) {
    auto* home = Engine::SceneManager::FindObjectOfType<Home::HomeScreen>();
    if (!home || !home->IsOpened() || !home->playButton) return false;
    _button = home->playButton;
    _settleFrames = SettleFrames;
    _heldFrames = 0;
  }
  Engine::Button& button = *_button.Get();
  if (!button.GetGameObject().ActiveInHierarchy() || !button.Interactable()) return true;
  if (_settleFrames > 0) {
    --_settleFrames;
    return true;
  }
  const glm::vec2 at = Engine::RectTransform::Of(button.GetGameObject()).ScreenRect().Center();
  if (_heldFrames == 0) Engine::Input::InjectPointerDown(BotPointer, at);
  if (++_heldFrames == TapFrames) {
    Engine::Input::InjectPointerUp(BotPointer, at);
    // Another tap after a pause if this one did not leave the scene.
    _heldFrames = 0;
    _settleFrames = SettleFrames;
  }
  return true;
}

} // namespace Autoplay
