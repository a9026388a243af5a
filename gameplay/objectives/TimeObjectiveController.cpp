#include "gameplay/objectives/TimeObjectiveController.h"

#include "engine/core/Time.h"
#include "gameplay/objectives/SelfBinding.h"
#include "gameplay/objectives/TimeObjectiveData.h"
#include "gameplay/objectives/screens/TimeObjectiveScreen.h"
#include "lib/ui/UIFrame.h"

#include <algorithm>

namespace Gameplay {

void TimeObjectiveController::Awake() {
  _startTime = Engine::Time::TimeSinceStart();
  SelfBinding<TimeObjectiveController>::Bind(this);
}

void TimeObjectiveController::OnDestroy() { SelfBinding<TimeObjectiveController>::Unbind(this); }

double TimeObjectiveController::TargetTime() const { return static_cast<double>(ObjectiveData()->time) * 60.0; }

double TimeObjectiveController::RemainingTime() const {
  return std::max(TargetTime() - (Engine::Time::TimeSinceStart() - _startTime), 0.0);
}

// No time to hold out is held out at once. The clock stops at the target: the frame that
// completes ends a little past it, which must not pay more than the full reward.
float TimeObjectiveController::GetNormalizedProgress() const {
  if (TargetTime() <= 0.0) return 1.0f;
  return static_cast<float>((TargetTime() - RemainingTime()) / TargetTime());
}

void TimeObjectiveController::ForceWin() { _startTime = Engine::Time::TimeSinceStart() - TargetTime(); }

void TimeObjectiveController::Begin() { _uiFrame->Open<UI::TimeObjectiveScreen>(); }

void TimeObjectiveController::Update() {
  if (!HasBegun() || Engine::Time::TimeSinceStart() - _startTime < TargetTime()) return;
  // Disabled for good: the time kind completes once.
  SetEnabled(false);
  NotifyComplete();
}

} // namespace Gameplay
