/*
 * Passes progress and text on to the HUD's bar and label, skipping a widget whose handle yields
 * null, so callers need no check.
 */
#include "gameplay/objectives/ObjectiveProgressController.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Gameplay::UI {

void ObjectiveProgressController::SetProgress(float value) {
  if (Engine::Slider* slider = progressBar.Get()) slider->SetValueWithoutNotify(value);
}

void ObjectiveProgressController::SetDescription(std::string_view text) {
  if (Engine::Label* label = descriptionText.Get()) label->SetText(text);
}

} // namespace Gameplay::UI
