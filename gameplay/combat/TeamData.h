#pragma once
#include <cstdint>

namespace Gameplay {

// Which side a unit fights on; two units of the same team never hit each other.
enum class TeamData : uint8_t { Player = 0, Enemy = 1 };

} // namespace Gameplay
