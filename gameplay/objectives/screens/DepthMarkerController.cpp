/*
 * Writes a signed row number followed by "m" into the label, if there is one.
 */
#include "gameplay/objectives/screens/DepthMarkerController.h"

#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Gameplay::UI {

void DepthMarkerController::SetDepth(int32_t value) {
  if (Engine::Label* label = depthText.Get()) label->SetText(fmt::format("{0}m", value));
}

} // namespace Gameplay::UI
