/*
 * Runs the objective of breaking marked tiles. Begin draws rooms and writes a target tile into
 * each, then listens for broken tiles; _positions holds the targets still standing, and the
 * progress, the description and the completion follow from it. Breaking a target shrinks that
 * list, refreshes the display and, once the list is empty, reports completion. Placing must
 * succeed before anything is subscribed or opened.
 */
#include "gameplay/objectives/BreakTileObjectiveController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/objectives/BreakTileObjectiveData.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/SelfBinding.h"
#include "gameplay/objectives/screens/BreakTileObjectiveScreen.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/ui/UIFrame.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Gameplay {

void BreakTileObjectiveController::Awake() { SelfBinding<BreakTileObjectiveController>::Bind(this); }

void BreakTileObjectiveController::OnDestroy() {
  SelfBinding<BreakTileObjectiveController>::Unbind(this);
  // _tiles is set only in Begin, after placing, so if the objective never got that far there is
  // nothing to take off.
  if (TileManager* tiles = _tiles.Get()) tiles->OnTileBroken.Unsubscribe(_brokenToken);
}

bool BreakTileObjectiveController::IsTargetTile(IntVec2 position) const {
  return std::find(_positions.begin(), _positions.end(), position) != _positions.end();
}

// Without targets nothing is achieved, not a 0/0.
float BreakTileObjectiveController::GetNormalizedProgress() const {
  const int32_t quantity = ObjectiveData()->quantity;
  if (quantity <= 0) return 0.0f;
  return static_cast<float>(quantity - static_cast<int32_t>(_positions.size())) / static_cast<float>(quantity);
}

void BreakTileObjectiveController::ForceWin() {
  // Only the list is emptied, the tiles stay in the map; breaking one later finds no entry in
  // OnTileBroken, so it does not complete the objective again.
  _positions.clear();
  Refresh();
  NotifyComplete();
}

void BreakTileObjectiveController::Begin() {
  if (!PlaceTargets()) return;
  _tiles = _tileManager;
  _brokenToken = _tileManager->OnTileBroken.Subscribe([this](IntVec2 cell) { OnTileBroken(cell); });
  _uiFrame->Open<UI::BreakTileObjectiveScreen>();
  Refresh();
}

// One target per room wholly inside the depth band. Running out of rooms leaves the targets
// placed so far in the map and the objective without a way to complete.
bool BreakTileObjectiveController::PlaceTargets() {
  const BreakTileObjectiveData& data = *ObjectiveData();
  const auto deepest = static_cast<float>(_roomMap->MaxDepth());
  // The limits are shares of the greatest depth, rounded down: 0.25 of a MaxDepth of 50 is 12.5,
  // so 12.
  const auto top = static_cast<int32_t>(std::floor(data.minNormalizedDepth * deepest));
  const auto bottom = static_cast<int32_t>(std::floor(data.maximumNormalizedDepth * deepest));
  std::vector<const RoomInfo*> candidates;
  for (const RoomInfo& room : _roomMap->RoomInfos())
    if (room.GetMinDepth() <= top && room.GetMaxDepth() >= bottom) candidates.push_back(&room);
  Engine::RandomStream& random = Engine::Random::Gameplay();
  while (static_cast<int32_t>(_positions.size()) < data.quantity) {
    if (candidates.empty()) {
      Engine::Log::Error("Not enough room to populate currency");
      return false;
    }
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
    const RoomInfo& room = *candidates[pick];
    // A drawn room is dropped whether or not it took a target, which keeps it to one target per
    // room and makes the loop end.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    IntVec2 placed;
    if (AssignTile(room, placed)) _positions.push_back(placed);
  }
  return true;
}

bool BreakTileObjectiveController::AssignTile(const RoomInfo& room, IntVec2& placed) {
  const BreakTileObjectiveData& data = *ObjectiveData();
  // Works on a copy, as each drawn cell is struck out; being a member, it can reuse its storage
  // from room to room.
  _cells.assign(room.Positions().begin(), room.Positions().end());
  Engine::RandomStream& random = Engine::Random::Gameplay();
  while (!_cells.empty()) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(_cells.size())));
    const IntVec2 cell = _cells[pick];
    _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(pick));
    if (_tileResourceMap->Contains(cell) || _tileManager->IsRevealed(cell) || _tileManager->IsRemoved(cell)) continue;
    // Without a stat the multiplier stands alone: 1.5 gives 1.5, while with a stat of 20 it gives
    // 30.
    const float base = data.stat ? _statManager->Get(*data.stat) : 1.0f;
    _map->SetAt({true, _tileConfigData->GetObjectiveTileType(data.tileController), base * data.multiplier}, cell);
    Engine::Log::Info("Tile added {0}", cell.ToString());
    placed = cell;
    return true;
  }
  placed = IntVec2::Invalid;
  return false;
}

void BreakTileObjectiveController::OnTileBroken(IntVec2 position) {
  const auto it = std::find(_positions.begin(), _positions.end(), position);
  if (it == _positions.end()) return;
  // Struck out before Refresh, so the display counts this break: with a quantity of 5 and 3 left
  // it reads 2/5 and the progress is 0.4.
  _positions.erase(it);
  Refresh();
  if (_positions.empty()) NotifyComplete();
}

void BreakTileObjectiveController::Refresh() {
  const int32_t quantity = ObjectiveData()->quantity;
  _objectiveProgressController->SetDescription(
      _text.Format("<sprite name={0}>{1}/{2}", ObjectiveData()->FontSpriteName(),
                   quantity - static_cast<int32_t>(_positions.size()), quantity));
  _objectiveProgressController->SetProgress(GetNormalizedProgress());
}

} // namespace Gameplay
