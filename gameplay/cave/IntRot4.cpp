/*
 * Turns rotations and direction flags into cells, angles and indices through parallel tables: one
 * index 0..3 names the same direction in Directions, Adjacents4 and EulerAngles, and its reverse
 * in Opposites. A flag is first searched for in Directions, and the position found then indexes
 * the other table. Reordering one table alone would break these lookups.
 */
#include "gameplay/cave/IntRot4.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>
#include <stdexcept>

namespace Gameplay {
namespace {

glm::quat AboutVerticalAxis(int32_t degrees) {
  return glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0.0f, 1.0f, 0.0f));
}

size_t CheckedTableIndex(int32_t index) {
  if (index < 0 || index > 3) throw std::out_of_range(fmt::format("Direction index {} out of range.", index));
  return static_cast<size_t>(index);
}

} // namespace

// The uint8_t constructor accepts values past 3, so the check is made here, before a table is
// read.
size_t IntRot4::CheckedIndex() const {
  if (_rotValue > 3) throw std::logic_error("IntRot out of range.");
  return _rotValue;
}

Direction IntRot4::ToDirection() const { return Directions[CheckedIndex()]; }
IntVec2 IntRot4::Front() const { return Adjacents4[CheckedIndex()]; }
glm::quat IntRot4::GetQuaternion() const { return AboutVerticalAxis(EulerAngles[CheckedIndex()]); }
size_t IntRot4::Hash() const { return CheckedIndex(); }

// Needs an exact match: a combination such as NorthEast (6) equals no entry and gives -1, which
// CheckedTableIndex turns into an exception.
int32_t IntRot4::GetBitFlagIndex(Direction direction) {
  for (size_t i = 0; i < Directions.size(); ++i)
    if (Directions[i] == direction) return static_cast<int32_t>(i);
  return -1;
}

IntVec2 IntRot4::GetCellDirection(Direction direction) {
  return Adjacents4[CheckedTableIndex(GetBitFlagIndex(direction))];
}

glm::quat IntRot4::GetRotation(Direction direction) { return GetRotation(GetBitFlagIndex(direction)); }

glm::quat IntRot4::GetRotation(int32_t directionIndex) {
  return AboutVerticalAxis(EulerAngles[CheckedTableIndex(directionIndex)]);
}

int32_t IntRot4::Get4DirectionIndex(IntVec2 vector) {
  for (size_t i = 0; i < Adjacents4.size(); ++i)
    if (Adjacents4[i] == vector) return static_cast<int32_t>(i);
  return -1;
}

// Translates flag by flag: NorthEast (2 | 4) becomes South | West = 24, and None stays None.
Direction IntRot4::GetOpposite(Direction flags) {
  Direction result = Direction::None;
  for (size_t i = 0; i < Directions.size(); ++i)
    if (HasFlag(flags, Directions[i])) result |= Opposites[i];
  return result;
}

std::string IntRot4::ToString() const { return fmt::format("({})", _rotValue); }

} // namespace Gameplay
