/*
 * Counts completed waves against a target and hands the result to the shared progress line and to
 * OnRefreshed's subscribers. Begin hooks the wave manager; each wave's end then queues a check for
 * the next frame, which refreshes the display before it may complete the objective. ForceWin swaps
 * the source of the count, so the ordinary refresh shows the target as reached.
 */
#include "gameplay/objectives/WaveCountObjectiveController.h"

#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/SelfBinding.h"
#include "gameplay/objectives/WaveCountObjectiveData.h"
#include "gameplay/objectives/screens/WaveCountObjectiveScreen.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/toolbox/Lifecycle.h"
#include "lib/ui/UIFrame.h"

#include <fmt/format.h>

namespace Gameplay {

void WaveCountObjectiveController::Awake() { SelfBinding<WaveCountObjectiveController>::Bind(this); }

void WaveCountObjectiveController::OnDestroy() {
  SelfBinding<WaveCountObjectiveController>::Unbind(this);
  // Reached through the handle and skipped when it yields null, which the raw injected pointer
  // could not tell.
  if (WaveManager* waves = _waves.Get()) waves->OnWaveEnded.Unsubscribe(_endedToken);
  // A queued check captures this controller, so it must be dropped before the controller goes.
  Kiv::Toolbox::Lifecycle::OnNextFrame().Unsubscribe(_nextFrameToken);
}

int32_t WaveCountObjectiveController::TargetCount() const { return ObjectiveData()->waveCount; }

// No waves to survive are survived at once.
float WaveCountObjectiveController::GetNormalizedProgress() const {
  if (TargetCount() <= 0) return 1.0f;
  // Not clamped: four waves done of three give about 1.33.
  return static_cast<float>(WaveCount()) / static_cast<float>(TargetCount());
}

void WaveCountObjectiveController::ForceWin() {
  const int32_t target = TargetCount();
  // From here on WaveCount() equals the target, whatever the wave manager counts.
  _getWaveCompleteCount = [target] { return target; };
  Refresh();
  NotifyComplete();
}

void WaveCountObjectiveController::Begin() {
  _getWaveCompleteCount = [this] { return _waveManager->WaveCompleteCount(); };
  _waves = _waveManager;
  _endedToken = _waveManager->OnWaveEnded.Subscribe([this] { OnWaveEnded(); });
  _uiFrame->Open<UI::WaveCountObjectiveScreen>();
  Refresh();
}

void WaveCountObjectiveController::OnWaveEnded() {
  _nextFrameToken = Kiv::Toolbox::Lifecycle::OnNextFrame().Subscribe([this] {
    _nextFrameToken = 0;
    CheckWaves();
  });
}

// A lost run stays lost; a run given up still counts its waves.
void WaveCountObjectiveController::CheckWaves() {
  if (_gameInfo->GameResult == GameResult::Lose) return;
  // Refreshed before completing, so the display already has the final count when completion is
  // announced.
  Refresh();
  if (WaveCount() >= TargetCount()) NotifyComplete();
}

void WaveCountObjectiveController::Refresh() {
  _objectiveProgressController->SetDescription(
      _text.Format("<sprite name={0}>{1}/{2}", ObjectiveData()->FontSpriteName(), WaveCount(), TargetCount()));
  _objectiveProgressController->SetProgress(GetNormalizedProgress());
  OnRefreshed.Raise();
}

} // namespace Gameplay
