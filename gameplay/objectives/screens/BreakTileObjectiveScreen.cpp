/*
 * Ties pooled health bars to the marked cells. Opening fills the pool and subscribes to the tile
 * manager; the reveal of a target cell then takes a bar, binds it to the tile and pins it there,
 * and the event before a break gives it back. The list of cells and bars links the two events.
 * Destruction unsubscribes first and then clears the pool.
 */
#include "gameplay/objectives/screens/BreakTileObjectiveScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/objectives/BreakTileObjectiveController.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/WorldTargetPin.h"

#include <algorithm>
#include <array>

namespace Gameplay::UI {
namespace {
// Bars made up front: a run has a handful of targets.
constexpr size_t PrewarmBars = 8;
} // namespace

void BreakTileObjectiveScreen::OnOpened() {
  // Nothing is subscribed unless all three are set, so the handlers use them unchecked.
  if (!_tileManager || !_breakTileObjectiveController || !sliderBarTemplate) return;
  _healthBars.reserve(PrewarmBars);
  // Made and placed under this screen now: a bar taken in play is already where it belongs.
  std::array<Kiv::UI::HealthSliderBar*, PrewarmBars> made{};
  // All eight are taken before any goes back; returned one by one, the same bar could be handed
  // out again.
  for (auto*& bar : made) {
    bar = _pool.Get(*sliderBarTemplate);
    bar->GetTransform().SetParent(&GetTransform(), false);
  }
  for (auto* bar : made) _pool.Put(bar);
  _tiles = _tileManager;
  _revealedToken = _tileManager->OnTileRevealed.Subscribe([this](IntVec2 cell) { OnTileRevealed(cell); });
  _beforeBrokenToken = _tileManager->OnTileBeforeBroken.Subscribe([this](IntVec2 cell) { OnTileBeforeBroken(cell); });
}

void BreakTileObjectiveScreen::OnDestroy() {
  if (TileManager* tiles = _tiles.Get()) {
    tiles->OnTileRevealed.Unsubscribe(_revealedToken);
    tiles->OnTileBeforeBroken.Unsubscribe(_beforeBrokenToken);
  }
  _pool.Clear();
}

void BreakTileObjectiveScreen::OnTileRevealed(IntVec2 cell) {
  if (!_breakTileObjectiveController->IsTargetTile(cell)) return;
  TileController& tile = _tileManager->GetTileControllerAt(cell);
  Kiv::UI::HealthSliderBar* bar = _pool.Get(*sliderBarTemplate);
  // Matters for a bar made after the prewarmed ones have run out.
  bar->GetTransform().SetParent(&GetTransform(), false);
  bar->Initialize(tile);
  if (auto* pin = bar->GetGameObject().GetComponent<Kiv::UI::WorldTargetPin>()) {
    if (!pin->canvas) pin->SetCanvas(GetGameObject().GetComponentInParent<Engine::Canvas>());
    pin->SetCamera(_camera);
    pin->SetTarget(&tile.GetTransform());
  }
  _healthBars.push_back({cell, bar});
}

void BreakTileObjectiveScreen::OnTileBeforeBroken(IntVec2 cell) {
  const auto bar =
      std::find_if(_healthBars.begin(), _healthBars.end(), [cell](const Bar& b) { return b.Cell == cell; });
  // A cell without a bar is passed over.
  if (bar == _healthBars.end()) return;
  bar->HealthBar->Clear();
  _pool.Put(bar->HealthBar);
  // Erased last, because this invalidates the iterator the two calls above read through.
  _healthBars.erase(bar);
}

} // namespace Gameplay::UI
