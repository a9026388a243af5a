/*
 * Binds the menu's buttons to their actions once, when the screen is created; a button that is not
 * set is skipped.
 */
#include "gameplay/hud/PauseMenuScreen.h"

#include "engine/ui/Button.h"

namespace Gameplay::UI {

void PauseMenuScreen::OnCreated() {
  if (Engine::Button* b = quitButton.Get()) b->OnClick.Subscribe([this] { OnQuit.Raise(); });
  if (Engine::Button* b = resumeButton.Get()) b->OnClick.Subscribe([this] { Close(); });
  if (Engine::Button* b = helpButton.Get()) b->OnClick.Subscribe([this] { OnHelp.Raise(); });
}

} // namespace Gameplay::UI
