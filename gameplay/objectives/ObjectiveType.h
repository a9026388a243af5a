#pragma once

namespace Gameplay {

// How an objective is won, for tools that group objectives; no behaviour reads it.
enum class ObjectiveType { Wave = 0, Time = 1, Item = 2 };

} // namespace Gameplay
