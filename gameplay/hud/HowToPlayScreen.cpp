/*
 * Binds the close button once on creation but picks the description panel on opening, so the
 * choice follows the config's value at that time; unset handles are skipped.
 */
#include "gameplay/hud/HowToPlayScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/run/IGameplayConfig.h"

namespace Gameplay {

void HowToPlayScreen::OnCreated() {
  if (Engine::Button* b = closeButton.Get()) b->OnClick.Subscribe([this] { Close(); });
}

void HowToPlayScreen::OnOpened() {
  const bool autoGrab = _gameplayConfig->AutoGrabEnabled();
  if (Engine::GameObject* panel = autoGrabDescription.Get()) panel->SetActive(autoGrab);
  if (Engine::GameObject* panel = manualGrabDescription.Get()) panel->SetActive(!autoGrab);
}

} // namespace Gameplay
