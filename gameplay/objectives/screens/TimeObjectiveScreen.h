#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/objectives/screens/ObjectiveBar.h"
#include "lib/ui/UIScreen.h"

namespace Gameplay {
class TimeObjectiveController;
}

namespace Gameplay::UI {

// The time still to hold out, counting down with game time (it stands still while paused).
class TimeObjectiveScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(TimeObjectiveScreen);

public:
  ObjectiveBar bar;

  void Update() override;

protected:
  void OnOpened() override { Update(); }

private:
  TimeObjectiveController* _timeObjectiveController = nullptr;
  // The last whole second shown, so that a steady countdown writes its text once a second.
  long long _shownSecond = -1;
};

KIV_INJECT_POINTS(TimeObjectiveScreen, void, KIV_INJECT(_timeObjectiveController));

} // namespace Gameplay::UI
