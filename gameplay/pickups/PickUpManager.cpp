#include "gameplay/pickups/PickUpManager.h"

namespace Gameplay {

void PickUpManager::Create(const PickUpData&, IntVec2, int) {}

} // namespace Gameplay
