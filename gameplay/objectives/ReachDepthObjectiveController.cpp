/*
 * Follows the deepest row broken and raises completion at the target row. Rows count downwards as
 * negative numbers, so deeper means smaller in each comparison here. Begin subscribes to broken
 * tiles, and OnDestroy ends that subscription.
 */
#include "gameplay/objectives/ReachDepthObjectiveController.h"

#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/ReachDepthObjectiveData.h"
#include "gameplay/objectives/screens/ReachDepthObjectiveScreen.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/ui/UIFrame.h"

#include <fmt/format.h>

namespace Gameplay {

int32_t ReachDepthObjectiveController::TargetRow() const { return -ObjectiveData()->depth; }

// A target at the surface is reached at once.
float ReachDepthObjectiveController::GetNormalizedProgress() const {
  if (ObjectiveData()->depth <= 0) return 1.0f;
  // Both rows are negative, so the quotient is positive: row -5 of -20 gives 0.25. Breaking past
  // the target gives more than 1.
  return static_cast<float>(_lastMaxDepth) / static_cast<float>(TargetRow());
}

void ReachDepthObjectiveController::ForceWin() {
  _lastMaxDepth = TargetRow();
  _objectiveProgressController->SetProgress(GetNormalizedProgress());
  NotifyComplete();
}

void ReachDepthObjectiveController::OnDestroy() {
  // Goes through the handle, not the injected pointer, because the tile manager may be destroyed
  // first.
  if (TileManager* tiles = _tiles.Get()) tiles->OnTileBroken.Unsubscribe(_brokenToken);
}

void ReachDepthObjectiveController::Begin() {
  _objectiveProgressController->SetDescription(
      fmt::format("<sprite name={0}>-{1}m", ObjectiveData()->FontSpriteName(), ObjectiveData()->depth));
  _objectiveProgressController->SetProgress(0.0f);
  _tiles = _tileManager;
  _brokenToken = _tileManager->OnTileBroken.Subscribe([this](IntVec2 cell) { OnTileBroken(cell); });
  _uiFrame->Open<UI::ReachDepthObjectiveScreen, int32_t>(TargetRow());
}

void ReachDepthObjectiveController::OnTileBroken(IntVec2 position) {
  if (position.y < _lastMaxDepth) {
    _lastMaxDepth = position.y;
    _objectiveProgressController->SetProgress(GetNormalizedProgress());
  }
  // Stands outside the depth check, so each later break at or below the target raises completion
  // again.
  if (position.y <= TargetRow()) NotifyComplete();
}

} // namespace Gameplay
