#pragma once
#include "engine/core/Component.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/pickups/PickUpData.h"

namespace Gameplay {

// Owns every pick-up in play: spawns them around broken deposit cells and pays them out
// when the hero delivers them.
class PickUpManager final : public Engine::Component {
public:
  // Spawns count pick-ups of a kind around the centre of a cell; nothing when count <= 0.
  void Create(const PickUpData& pickUpData, IntVec2 position, int count);
};

} // namespace Gameplay
