/*
 * Counts every broken tile and raises completion once the count reaches a share of the walkable
 * cells. Begin subscribes to the tile manager, and each break then updates the count, the bar, the
 * listeners and completion, in that order. The target is worked out anew on each use, so it
 * follows changes to the map.
 */
#include "gameplay/objectives/TileCountObjectiveController.h"

#include "gameplay/cave/Map.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/SelfBinding.h"
#include "gameplay/objectives/TileCountObjectiveData.h"
#include "gameplay/objectives/screens/TileCountObjectiveScreen.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/ui/UIFrame.h"

#include <cmath>
#include <fmt/format.h>

namespace Gameplay {
namespace {
// Truncated, past the float's tail: 0.29 is 29, not 28.
int32_t WholePercent(float share) { return static_cast<int32_t>(std::floor(share * 100.0f + 1e-3f)); }
} // namespace

// Bound this early because Begin, which waits for Start, opens a screen that may ask for this
// controller.
void TileCountObjectiveController::Awake() { SelfBinding<TileCountObjectiveController>::Bind(this); }

void TileCountObjectiveController::OnDestroy() {
  SelfBinding<TileCountObjectiveController>::Unbind(this);
  if (TileManager* tiles = _tiles.Get()) tiles->OnTileBroken.Unsubscribe(_brokenToken);
}

int32_t TileCountObjectiveController::TargetCount() const {
  // Rounds down: a share of 0.25 with 100 walkable cells is 24.75 of 99, so 24 tiles.
  return static_cast<int32_t>(
      std::floor(ObjectiveData()->normalizedCount * static_cast<float>(_map->WalkableCount() - 1)));
}

// A target of no tiles is met by the first break; until then nothing is achieved (no 0/0).
float TileCountObjectiveController::GetNormalizedProgress() const {
  const int32_t target = TargetCount();
  if (target <= 0) return _tileCount > 0 ? 1.0f : 0.0f;
  return static_cast<float>(_tileCount) / static_cast<float>(target);
}

void TileCountObjectiveController::ForceWin() {
  _tileCount = TargetCount();
  _objectiveProgress->SetProgress(GetNormalizedProgress());
  NotifyComplete();
}

void TileCountObjectiveController::Begin() {
  _objectiveProgress->SetDescription(fmt::format("<sprite name={0}>{1}%", ObjectiveData()->FontSpriteName(),
                                                 WholePercent(ObjectiveData()->normalizedCount)));
  // Kept as a handle so that OnDestroy can tell whether the tile manager still exists.
  _tiles = _tileManager;
  _brokenToken = _tileManager->OnTileBroken.Subscribe([this](IntVec2) { OnTileBroken(); });
  _uiFrame->Open<UI::TileCountObjectiveScreen>();
  _objectiveProgress->SetProgress(GetNormalizedProgress());
}

void TileCountObjectiveController::OnTileBroken() {
  ++_tileCount;
  _objectiveProgress->SetProgress(GetNormalizedProgress());
  // Raised before completion, so listeners see the final tile counted first.
  OnTileCounted.Raise();
  // Stays true past the target, so each further tile raises completion again.
  if (_tileCount >= TargetCount()) NotifyComplete();
}

} // namespace Gameplay
