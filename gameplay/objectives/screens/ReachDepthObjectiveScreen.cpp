/*
 * Keeps a moving set of row markers around the hero and slides a mark along a depth gauge. Opening
 * fills both pools and writes the target label; each update then reads the hero's position once
 * for both parts. ShowAround returns markers that have left the window, adds the missing rows and
 * moves the anchors to the hero's x. A label and the anchor it is pinned to are taken and returned
 * together.
 */
#include "gameplay/objectives/screens/ReachDepthObjectiveScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/objectives/screens/DepthMarkerController.h"
#include "lib/ui/WorldTargetPin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace Gameplay::UI {
namespace {
// The window holds at most this many marked rows; pools and the list are sized for it.
constexpr size_t MostMarkers = static_cast<size_t>(ReachDepthObjectiveScreen::MaxViewportDepth) /
                                   static_cast<size_t>(ReachDepthObjectiveScreen::DepthInterval) +
                               1;
} // namespace

void ReachDepthObjectiveScreen::OnOpened() {
  // Room for three: with the hero at -10 the window runs from -5 to -15, and both edges and the
  // middle are marked rows.
  _activeMarkers.reserve(MostMarkers);
  if (depthMarkerTemplate) {
    // Made and placed under this screen now: a marker taken in play is already where it belongs.
    std::array<DepthMarkerController*, MostMarkers> made{};
    // Taken together before any is returned, so that the pool makes separate markers.
    for (auto*& marker : made) {
      marker = _pool.Get(*depthMarkerTemplate);
      marker->GetTransform().SetParent(&GetTransform(), false);
    }
    for (auto* marker : made) _pool.Put(marker);
  }
  if (targetTemplate) _targetPool.Prewarm(*targetTemplate, MostMarkers);
  if (Engine::Label* label = gaugeTargetText.Get()) label->SetText(fmt::format("{0}m", Parameters()));
}

void ReachDepthObjectiveScreen::OnDestroy() {
  _pool.Clear();
  _targetPool.Clear();
}

void ReachDepthObjectiveScreen::Update() {
  if (!_heroController) return;
  const glm::vec3 hero = _heroController->GetTransform().Position();
  ShowAround(hero.x, hero.y);
  ShowGauge(hero.y);
}

std::vector<int32_t> ReachDepthObjectiveScreen::MarkedRows() const {
  std::vector<int32_t> rows;
  for (const DepthMarkerInfo& info : _activeMarkers) rows.push_back(info.Row);
  // Removal shuffles the list, so the rows are sorted here, shallowest first: -5, then -10.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  return rows;
}

void ReachDepthObjectiveScreen::ShowAround(float heroX, float heroY) {
  if (!depthMarkerTemplate || !targetTemplate) return;
  const float top = heroY + MaxViewportDepth / 2.0f;
  const float bottom = heroY - MaxViewportDepth / 2.0f;
  // Walked backwards because a removed entry is replaced by the last one, which has then already
  // been checked.
  for (size_t i = _activeMarkers.size(); i-- > 0;) {
    const auto row = static_cast<float>(_activeMarkers[i].Row);
    if (row <= top && row >= bottom) continue;
    _pool.Put(_activeMarkers[i].Marker);
    _targetPool.Put(_activeMarkers[i].Target);
    _activeMarkers[i] = _activeMarkers.back();
    _activeMarkers.pop_back();
  }
  // Rounds down to the highest marked row inside the window: with the hero at -12 the top is -7,
  // floor(-1.4) is -2, and the loop visits -10 and -15. Plain truncation would start at -5, above
  // the window.
  const auto first = static_cast<int32_t>(std::floor(top / static_cast<float>(DepthInterval))) * DepthInterval;
  for (int32_t row = first; static_cast<float>(row) >= bottom; row -= DepthInterval) {
    // The surface and the rows above it get no marker, but the walk must go on to those below.
    if (row >= 0) continue;
    auto it = std::find_if(_activeMarkers.begin(), _activeMarkers.end(),
                           [row](const DepthMarkerInfo& info) { return info.Row == row; });
    if (it == _activeMarkers.end()) {
      DepthMarkerInfo info{row, _targetPool.Get(*targetTemplate), _pool.Get(*depthMarkerTemplate)};
      info.Marker->SetDepth(row);
      info.Marker->GetTransform().SetParent(&GetTransform(), false);
      if (auto* pin = info.Marker->GetGameObject().GetComponent<Kiv::UI::WorldTargetPin>()) {
        if (!pin->canvas) pin->SetCanvas(GetGameObject().GetComponentInParent<Engine::Canvas>());
        pin->SetCamera(_camera);
        pin->SetTarget(&info.Target->GetTransform());
      }
      _activeMarkers.push_back(info);
      it = _activeMarkers.end() - 1;
    }
    // Done for kept markers too, so that each anchor follows the hero sideways while its row stays
    // fixed.
    it->Target->GetTransform().SetPosition({heroX, static_cast<float>(row), 0.0f});
  }
}

// From the surface at the gauge's top to the target row at its foot.
void ReachDepthObjectiveScreen::ShowGauge(float heroY) {
  Engine::RectTransform* mark = gaugeHeroMark.Get();
  // A target at or above the surface gives no scale, and zero would be a divisor below.
  if (!mark || Parameters() >= 0) return;
  // Both depths are negative, so a hero at -15 with a target of -60 gives 0.25 and the anchor
  // lands at 0.75. Above the surface the share stays 0, at the top.
  const float share = std::clamp(heroY / static_cast<float>(Parameters()), 0.0f, 1.0f);
  mark->anchorMin.y = mark->anchorMax.y = 1.0f - share;
}

} // namespace Gameplay::UI
