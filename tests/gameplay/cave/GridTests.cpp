/*
 * Pins down the arithmetic of the grid value types: integer cells, inclusive rectangles and
 * quarter-turn rotations. The tests share no state, and most compare a result with a value worked
 * out by hand. Many inputs are negative or lie on a boundary, because rounding, inclusive maxima
 * and wrap-around are where a changed formula would first give a different cell.
 */
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntRot4.h"
#include "gameplay/cave/IntVec2.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using namespace Gameplay;

// Division drops the fraction, so -7 / 2 is -3 where flooring would give -4, and the remainder
// keeps the sign of the dividend: -7 % 3 is -1. Conversion from floats cuts off in the same way,
// so -0.5 becomes 0.
TEST(IntVec2Test, ArithmeticTruncatesTowardsZero) {
  EXPECT_EQ(IntVec2(7, -7) / 2, IntVec2(3, -3));
  EXPECT_EQ(IntVec2(7, -7) % 3, IntVec2(1, -1));
  EXPECT_EQ(IntVec2(2, 3) * -2 + IntVec2(1, 1) - IntVec2::One, IntVec2(-4, -6));
  EXPECT_EQ(IntVec2(2.9f, -2.9f), IntVec2(2, -2));
  EXPECT_EQ(IntVec2(glm::vec2(-0.5f, 1.5f)), IntVec2(0, 1));
  EXPECT_NE(IntVec2::Zero, IntVec2::Invalid);
}

// Unlike the constructors, this conversion rounds to the nearest integer. A tie goes to the even
// neighbour: 2.5 gives 2 but 3.5 gives 4.
TEST(IntVec2Test, ToIntVec2RoundsHalvesToEvenAndIgnoresZ) {
  struct Case {
    glm::vec3 In;
    IntVec2 Out;
  };
  const Case cases[] = {{{2.5f, 3.5f, 0}, {2, 4}},
                        {{-2.5f, -3.5f, 0}, {-2, -4}},
                        {{0.5f, -1.5f, 9}, {0, -2}},
                        {{0.49f, -0.51f, -3}, {0, -1}}};
  for (const Case& c : cases) EXPECT_EQ(IntVec2::ToIntVec2(c.In), c.Out) << c.In.x << "," << c.In.y;
}

TEST(IntVec2Test, DistanceAndVectors) {
  EXPECT_FLOAT_EQ(IntVec2::Distance({0, 0}, {3, -4}), 5.0f);
  // Far-apart cells: the differences must not overflow 32 bits.
  EXPECT_GT(IntVec2::Distance({INT32_MIN, 0}, {INT32_MAX, 0}), 4.0e9f);
  EXPECT_EQ(IntVec2(3, -7).ToVector3(-0.5f), glm::vec3(3, -7, -0.5f));
  EXPECT_EQ(IntVec2(3, -7).ToVector2(), glm::vec2(3, -7));
}

TEST(IntVec2Test, PrintsAndHashes) {
  EXPECT_EQ(IntVec2(3, -7).ToString(), "(3, -7)");
  EXPECT_EQ(fmt::format("Tile added {0}", IntVec2(3, -7)), "Tile added (3, -7)");
  std::unordered_set<IntVec2> cells;
  for (int y = -20; y < 20; ++y)
    for (int x = -20; x < 20; ++x) cells.insert({x, y});
  EXPECT_EQ(cells.size(), 1600u);
  EXPECT_TRUE(cells.contains({-1, -1}));
}

// Maxima are inclusive, so a width of 16 from x 0 ends at 15. For the same reason the zero
// rectangle is not empty: it covers the one cell at the origin.
TEST(IntRectTest, DerivedValues) {
  const IntRect r(0, 0, 16, 16);
  EXPECT_EQ(r.maxX, 15);
  EXPECT_EQ(r.maxY, 15);
  EXPECT_EQ(r.Count(), 256);
  EXPECT_EQ(r.Center(), IntVec2(8, 8));
  EXPECT_EQ(r.Size(), IntVec2(16, 16));
  // Centre truncates towards zero for negative minima too: -10 + 20 / 2.
  EXPECT_EQ(IntRect(-10, -119, 20, 120).Center(), IntVec2(0, -59));
  EXPECT_TRUE(IntRect::Zero.IsSingleCell());
  EXPECT_EQ(IntRect::Zero.Count(), 1);
}

TEST(IntRectTest, ContainsAndCorners) {
  const IntRect r = IntRect::FromMinMax(-2, -3, 2, 1);
  EXPECT_TRUE(r.Contains({-2, -3}));
  EXPECT_TRUE(r.Contains({2, 1}));
  EXPECT_FALSE(r.Contains({3, 0}));
  EXPECT_FALSE(r.Contains({0, -4}));
  int corners = 0;
  // The loop covers a margin of one cell around r, so cells diagonally outside a corner are tried
  // too and must not count.
  for (IntVec2 c : IntRect::FromMinMax(-3, -4, 3, 2)) corners += r.IsCorner(c) ? 1 : 0;
  EXPECT_EQ(corners, 4);
  EXPECT_TRUE(r.IsCorner({2, -3}));
  EXPECT_FALSE(r.IsCorner({0, -3}));
}

// An index is y * width + x, which is also the order of iteration. For the 4 wide rectangle at the
// end, cell (1, 2) gives 2 * 4 + 1 = 9. The round trip therefore holds for rectangles that start
// at the origin.
TEST(IntRectTest, IndexRoundTripsFromOrigin) {
  const IntRect r(0, 0, 7, 5);
  int expected = 0;
  for (IntVec2 c : r) {
    EXPECT_EQ(r.IndexOf(c), expected++);
    EXPECT_EQ(r.IndexToCell(r.IndexOf(c)), c);
  }
  // Relative to the origin: the rectangle's own minimum is not subtracted.
  EXPECT_EQ(IntRect(5, 5, 4, 4).IndexOf(1, 2), 9);
}

TEST(IntRectTest, EnumeratesRowsBottomFirst) {
  // The two iterators come from separate but equal rectangles, so they have to compare by position
  // and not by the object that made them.
  std::vector<IntVec2> cells(IntRect::FromMinMax(2, 5, 3, 6).begin(), IntRect::FromMinMax(2, 5, 3, 6).end());
  EXPECT_EQ(cells, (std::vector<IntVec2>{{2, 5}, {3, 5}, {2, 6}, {3, 6}}));
  int visited = 0;
  // A maximum of -1 with a minimum of 0 means a width of 0.
  for (IntVec2 c : IntRect::FromMinMax(0, 0, -1, 3)) visited += c.x >= 0 ? 1 : 0;
  EXPECT_EQ(visited, 0) << "an empty rectangle yields nothing";
}

TEST(IntRectTest, ClipExpandContractUnion) {
  IntRect r = IntRect::FromMinMax(-3, -2, 20, 30);
  // The maxima come down to 10 and 12, while the minima -3 and -2 rise to 0 and not to 5.
  r.Clip(IntRect::FromMinMax(5, 5, 10, 12));
  EXPECT_EQ(r, IntRect::FromMinMax(0, 0, 10, 12)) << "lower limit is the origin, not the bounds' minimum";
  r.Expand(2);
  EXPECT_EQ(r, IntRect::FromMinMax(-2, -2, 12, 14));
  r.Contract(3);
  EXPECT_EQ(r, IntRect::FromMinMax(1, 1, 9, 11));
  // The zero rectangle counts as a cell in a union, so the result always reaches back to the
  // origin.
  EXPECT_EQ(IntRect::Zero.Union(IntRect::FromMinMax(3, -20, 3, -20)), IntRect::FromMinMax(0, -20, 3, 0));
}

TEST(IntRectTest, Prints) {
  EXPECT_EQ(IntRect(0, -4, 16, 16).ToString(), "(X= 0, Y=-4, Width=16, Height=16)");
  EXPECT_EQ(fmt::format("{}", IntRect::Zero), "(X= 0, Y=0, Width=1, Height=1)");
}

// Rotations count clockwise from north, and the same number 0 to 3 serves as rotation, flag index
// and direction index. The two tables must keep that order, since the loop uses i for all of them.
TEST(IntRot4Test, FrontsDirectionsAndRotation) {
  const IntVec2 fronts[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const Direction dirs[] = {Direction::North, Direction::East, Direction::South, Direction::West};
  for (uint8_t i = 0; i < 4; ++i) {
    EXPECT_EQ(IntRot4(i).Front(), fronts[i]);
    EXPECT_EQ(IntRot4(i).ToDirection(), dirs[i]);
    EXPECT_EQ(IntRot4(i).Opposite().Front(), fronts[i] * -1);
    EXPECT_EQ(IntRot4::GetBitFlagIndex(dirs[i]), i);
    EXPECT_EQ(IntRot4::GetCellDirection(dirs[i]), fronts[i]);
    EXPECT_EQ(IntRot4::Get4DirectionIndex(fronts[i]), i);
  }
  EXPECT_EQ(IntRot4::Right.Front(), IntRot4::East);
  EXPECT_EQ(IntRot4::Left.Front(), IntRot4::West);
  // Diagonals have no quarter-turn index, so both lookups answer -1 instead of picking a near
  // side.
  EXPECT_EQ(IntRot4::GetBitFlagIndex(Direction::NorthEast), -1);
  EXPECT_EQ(IntRot4::Get4DirectionIndex({1, 1}), -1);

  // Left is the last rotation, so a clockwise turn wraps from 3 to 0 and the turn back wraps from
  // 0 to 3.
  IntRot4 r = IntRot4::Left;
  r.RotateClockwise();
  EXPECT_EQ(r, IntRot4::Up);
  r.RotateCounterClockwise();
  EXPECT_EQ(r, IntRot4::Left);
  EXPECT_EQ(IntRot4::Down.ToString(), "(2)");
}

TEST(IntRot4Test, QuaternionTurnsAboutVerticalAxis) {
  const glm::vec3 turned = IntRot4::Right.GetQuaternion() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
  const glm::quat q = IntRot4::GetRotation(Direction::South);
  // A dot product of 1 asks for the same sign as well as the same rotation, as a negated
  // quaternion would give -1.
  EXPECT_NEAR(glm::dot(q, IntRot4::Down.GetQuaternion()), 1.0f, 1e-6f);
}

TEST(IntRot4Test, OppositeFlags) {
  EXPECT_EQ(IntRot4::GetOpposite(Direction::NorthEast), Direction::SouthWest);
  EXPECT_EQ(IntRot4::GetOpposite(Direction::All), Direction::All);
  // A set of several flags collapses to one opposite direction here; it is not mirrored flag by
  // flag.
  EXPECT_EQ(IntRot4::GetOpposite(static_cast<Direction>(1 | 2 | 64)), Direction::South);
  EXPECT_EQ(IntRot4::GetOpposite(Direction::None), Direction::None);
}

TEST(IntRot4Test, OutOfRangeRotationFails) {
  // Construction accepts 4; the range is checked when the rotation is used, including when it is
  // hashed.
  const IntRot4 bad(4);
  try {
    (void)bad.Front();
    FAIL() << "Front accepted rotation 4";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "IntRot out of range.");
  }
  EXPECT_THROW((void)std::hash<IntRot4>{}(bad), std::logic_error);
  EXPECT_THROW((void)bad.ToDirection(), std::logic_error);
  // std::out_of_range derives from std::logic_error, so these two lines are stricter than the
  // checks above them.
  EXPECT_THROW((void)IntRot4::GetCellDirection(Direction::None), std::out_of_range);
  EXPECT_THROW((void)IntRot4::GetRotation(4), std::out_of_range);
  EXPECT_NO_THROW((void)std::hash<IntRot4>{}(IntRot4::Left));
}
