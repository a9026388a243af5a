#pragma once
#include "gameplay/cave/Direction.h"
#include "gameplay/cave/IntVec2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Gameplay {

// One of the four grid rotations: 0 up (north), 1 right (east), 2 down (south), 3 left (west).
class IntRot4 {
public:
  static constexpr std::array<IntVec2, 4> Adjacents4{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  static constexpr std::array<IntVec2, 4> Diagonals4{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  static constexpr std::array<IntVec2, 8> Adjacents8{
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
  static constexpr std::array<IntVec2, 9> Adjacents8AndSelf{
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, 0}}};
  static constexpr std::array<Direction, 4> Directions{Direction::North, Direction::East, Direction::South,
                                                       Direction::West};
  static constexpr std::array<Direction, 4> Opposites{Direction::South, Direction::West, Direction::North,
                                                      Direction::East};
  static constexpr std::array<Direction, 4> Diagonals{Direction::NorthWest, Direction::NorthEast, Direction::SouthEast,
                                                      Direction::SouthWest};
  static constexpr std::array<int32_t, 4> EulerAngles{0, 90, 180, 270};

  static constexpr IntVec2 North{0, 1};
  static constexpr IntVec2 East{1, 0};
  static constexpr IntVec2 South{0, -1};
  static constexpr IntVec2 West{-1, 0};

  static const IntRot4 Up;
  static const IntRot4 Right;
  static const IntRot4 Down;
  static const IntRot4 Left;

  constexpr IntRot4() = default;
  explicit constexpr IntRot4(uint8_t rotValue) : _rotValue(rotValue) {}

  constexpr uint8_t RotValue() const { return _rotValue; }

  // These index the tables by RotValue and throw std::logic_error "IntRot out of range." past 3.
  Direction ToDirection() const;
  IntVec2 Front() const;
  glm::quat GetQuaternion() const;

  constexpr IntRot4 Opposite() const { return IntRot4(static_cast<uint8_t>((_rotValue + 2) % 4)); }
  constexpr void RotateClockwise() { _rotValue = static_cast<uint8_t>((_rotValue + 1) % 4); }
  constexpr void RotateCounterClockwise() { _rotValue = static_cast<uint8_t>((_rotValue + 3) % 4); }

  // Index of a single cardinal flag in Directions, or -1.
  static int32_t GetBitFlagIndex(Direction direction);
  // These throw std::out_of_range for anything but a single cardinal flag or an index in 0..3.
  static IntVec2 GetCellDirection(Direction direction);
  static glm::quat GetRotation(Direction direction);
  static glm::quat GetRotation(int32_t directionIndex);
  // Index of a unit vector in Adjacents4, or -1.
  static int32_t Get4DirectionIndex(IntVec2 vector);
  // The opposite of every cardinal flag present; other bits are dropped.
  static Direction GetOpposite(Direction flags);

  constexpr bool operator==(const IntRot4&) const = default;
  constexpr bool Equals(const IntRot4& o) const { return *this == o; }

  // "(2)"
  std::string ToString() const;
  // Throws like Front for an out-of-range rotation.
  size_t Hash() const;

private:
  size_t CheckedIndex() const;
  uint8_t _rotValue = 0;
};

inline constexpr IntRot4 IntRot4::Up{0};
inline constexpr IntRot4 IntRot4::Right{1};
inline constexpr IntRot4 IntRot4::Down{2};
inline constexpr IntRot4 IntRot4::Left{3};

} // namespace Gameplay

template <> struct std::hash<Gameplay::IntRot4> {
  size_t operator()(const Gameplay::IntRot4& r) const { return r.Hash(); }
};
