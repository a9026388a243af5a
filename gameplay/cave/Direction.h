/*
 * Packs compass directions into one integer so that several can be combined and tested; a scoped
 * enum has no bit operators of its own.
 */
#pragma once
#include <cstdint>

namespace Gameplay {

// Four-way direction flags; bit 0 is never set.
enum class Direction : int32_t {
  None = 0,
  North = 2,
  East = 4,
  South = 8,
  West = 16,
  NorthEast = North | East,
  SouthEast = South | East,
  SouthWest = South | West,
  NorthWest = North | West,
  All = North | East | South | West,
};

constexpr Direction operator|(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Direction operator&(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Direction& operator|=(Direction& a, Direction b) { return a = a | b; }
// True when all bits of flag are set: All contains NorthEast (2 + 4 = 6), North alone does not.
constexpr bool HasFlag(Direction flags, Direction flag) { return (flags & flag) == flag; }

} // namespace Gameplay
