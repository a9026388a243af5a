/*
 * Shows wave progress as a slider with ticks cloned from a template. Opening subscribes to the
 * controller's refresh event, makes the ticks if there are none and draws; each refresh sets ticks
 * and slider from the controller. Closing ends the subscription but keeps the ticks for another
 * opening.
 */
#include "gameplay/objectives/screens/WaveCountObjectiveScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "gameplay/objectives/WaveCountObjectiveController.h"
#include "gameplay/objectives/screens/ProgressBarNode.h"

namespace Gameplay::UI {

void WaveCountObjectiveScreen::OnOpened() {
  if (!_waveCountObjectiveController) return;
  _refreshedToken = _waveCountObjectiveController->OnRefreshed.Subscribe([this] { Refresh(); });
  if (_nodes.empty()) MakeNodes();
  Refresh();
}

void WaveCountObjectiveScreen::OnClosed() {
  if (_waveCountObjectiveController) _waveCountObjectiveController->OnRefreshed.Unsubscribe(_refreshedToken);
}

// n waves make n - 1 boundaries, at even steps along the bar.
void WaveCountObjectiveScreen::MakeNodes() {
  const int count = _waveCountObjectiveController->TargetCount();
  if (!nodeTemplate || !progressBarRect || count < 2) return;
  const float width = progressBarRect->sizeDelta.x; // the bar has a fixed size
  for (int i = 1; i < count; ++i) {
    Engine::GameObject* node = nodeTemplate->Clone(&progressBarRect->GetTransform());
    auto& rect = Engine::RectTransform::Of(*node);
    // Both anchors sit at the bar's left edge, halfway up, so the offset is measured from there.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.5f};
    // A width of 300 and three waves put the ticks at 100 and 200.
    rect.anchoredPosition = {width / static_cast<float>(count) * static_cast<float>(i), 0.0f};
    _nodes.push_back(node->GetComponent<ProgressBarNode>());
  }
}

void WaveCountObjectiveScreen::Refresh() {
  const int done = _waveCountObjectiveController->WaveCount();
  // Tick k marks the end of wave k + 1, so two waves done light ticks 0 and 1.
  for (size_t k = 0; k < _nodes.size(); ++k)
    if (_nodes[k]) _nodes[k]->SetIsComplete(static_cast<int>(k) < done);
  if (Engine::Slider* slider = progressBar.Get())
    slider->SetValueWithoutNotify(_waveCountObjectiveController->GetNormalizedProgress());
}

} // namespace Gameplay::UI
