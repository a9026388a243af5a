/*
 * Fills a slider and a label, either of which may be absent, with ready text or with figures put
 * into the label's own pattern.
 */
#include "gameplay/objectives/screens/ObjectiveBar.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Gameplay::UI {

void ObjectiveBar::TakePattern() {
  // Copied because Show overwrites the label, pattern included.
  if (Engine::Label* label = progressText.Get()) _progressLabel = label->Text();
}

void ObjectiveBar::Show(float progress, std::string_view text) {
  if (Engine::Slider* slider = progressBar.Get()) slider->SetValueWithoutNotify(progress);
  if (Engine::Label* label = progressText.Get()) label->SetText(text);
}

void ObjectiveBar::Show(float progress, int value, int target) {
  Show(progress, _text.FormatAuthored(_progressLabel, value, target));
}

} // namespace Gameplay::UI
