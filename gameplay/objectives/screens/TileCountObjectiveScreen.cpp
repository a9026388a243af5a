/*
 * Keeps the bar in step with the controller while the screen is open, redrawing at each counted
 * tile.
 */
#include "gameplay/objectives/screens/TileCountObjectiveScreen.h"

#include "gameplay/objectives/TileCountObjectiveController.h"

namespace Gameplay::UI {

void TileCountObjectiveScreen::OnOpened() {
  if (!_timeObjectiveController) return;
  _countedToken = _timeObjectiveController->OnTileCounted.Subscribe([this] { Refresh(); });
  // Drawn at once, since the subscription reports only later tiles.
  Refresh();
}

void TileCountObjectiveScreen::OnClosed() {
  // The callback captures this screen, so it must not outlast the opening.
  if (_timeObjectiveController) _timeObjectiveController->OnTileCounted.Unsubscribe(_countedToken);
}

void TileCountObjectiveScreen::Refresh() {
  bar.Show(_timeObjectiveController->GetNormalizedProgress(), _timeObjectiveController->TileCount(),
           _timeObjectiveController->TargetCount());
}

} // namespace Gameplay::UI
