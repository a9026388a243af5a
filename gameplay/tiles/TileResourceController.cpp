#include "gameplay/tiles/TileResourceController.h"

namespace Gameplay {

void TileResourceController::OnBreak() {}

} // namespace Gameplay
