#pragma once
#include "engine/core/Component.h"

namespace Gameplay::PowerUps {

// Marks the hero's power-up root: held power-ups live under it, so their effects start where
// the hero is.
class HeroPowerUpController final : public Engine::Component {};

} // namespace Gameplay::PowerUps
