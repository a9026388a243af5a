/*
 * Moves the slider at every update but rebuilds the text only when the whole second changes.
 */
#include "gameplay/objectives/screens/TimeObjectiveScreen.h"

#include "engine/ui/Slider.h"
#include "gameplay/objectives/TimeObjectiveController.h"
#include "gameplay/objectives/TimerText.h"

#include <cmath>

namespace Gameplay::UI {

void TimeObjectiveScreen::Update() {
  if (!_timeObjectiveController) return;
  const double remaining = _timeObjectiveController->RemainingTime();
  // Floored as in TimerText, so 59.9 and 59.1 share the text "59s". The initial -1 matches no
  // remaining time, so the first update writes.
  const auto second = static_cast<long long>(std::floor(remaining));
  if (second == _shownSecond) {
    if (Engine::Slider* slider = bar.progressBar.Get())
      slider->SetValueWithoutNotify(_timeObjectiveController->GetNormalizedProgress());
    return;
  }
  _shownSecond = second;
  bar.Show(_timeObjectiveController->GetNormalizedProgress(), TimerText(remaining, 2));
}

} // namespace Gameplay::UI
