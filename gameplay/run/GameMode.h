#pragma once

namespace Gameplay {

// What the run is doing: digging under the main camera, or defending the camp from the turret.
enum class GameMode { Dig = 0, Protect = 1 };

} // namespace Gameplay
