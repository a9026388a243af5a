#pragma once
#include "lib/ui/UIScreen.h"

namespace Gameplay::UI {

// The turret's aiming mark: open only in Protect mode, once the view has reached the turret.
class CrosshairScreen final : public Kiv::UiFramework::UIScreen<> {};

} // namespace Gameplay::UI
