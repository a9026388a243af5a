#pragma once
#include "engine/core/Component.h"

namespace Gameplay {

// Marks the cells that start open: the cells under the world positions of this object's
// direct children. The gameplay scene holds exactly one.
class PrePopulatedTiles final : public Engine::Component {};

} // namespace Gameplay
