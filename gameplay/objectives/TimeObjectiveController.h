#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/objectives/ObjectiveController.h"

#include <string_view>

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class TimeObjectiveData;

// Completes once, when the objective's time of game time has passed since it was made. It is
// made while the briefing pauses the game, so the clock starts when the player confirms.
class TimeObjectiveController final : public ObjectiveController<TimeObjectiveData> {
  KIV_INJECTABLE(TimeObjectiveController);

public:
  static constexpr std::string_view ObjectName = "TimeObjective";

  // Game seconds when the controller was made.
  double StartTime() const { return _startTime; }
  double TargetTime() const;
  // Game seconds still to hold out, never below 0.
  double RemainingTime() const;
  float GetNormalizedProgress() const override;
  // Debug: the time is up on the next frame.
  void ForceWin() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

protected:
  void Begin() override;

private:
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  double _startTime = 0.0;
};

KIV_INJECT_POINTS(TimeObjectiveController, void, KIV_INJECT(_uiFrame));

} // namespace Gameplay
