#include "autoplay/PlayPresser.h"

#include "content/home/HomeScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace Autoplay {

bool PlayPresser::Update() {
  if (!_button) {
    auto* home = Engine::SceneManager::FindObjectOfType<Home::HomeScreen>();
    if (!home || !home->IsOpened() || !home->playButton) return false;
    _button = home->playButton;
  }
  // A tap that did not leave the scene is tried again after a pause.
  _tapper.Tap(*_button);
  return true;
}

} // namespace Autoplay
