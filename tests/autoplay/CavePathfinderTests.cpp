#include "autoplay/CavePathfinder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Gameplay::IntRect;
using Gameplay::IntVec2;

// A one-row cave drawn as text, x = 0 at the left: '.' open (cost 1), '#' rock to dig (cost 5),
// 'X' impassable, 'D' a deposit in rock, 'S' the start.
struct Row {
  std::string cells;
  int Start() const { return static_cast<int>(cells.find('S')); }
  IntRect Bounds() const { return IntRect(0, 0, static_cast<int>(cells.size()), 1); }
  int Cost(IntVec2 to) const {
    switch (cells[static_cast<size_t>(to.x)]) {
    case 'X':
      return -1;
    case '#':
    case 'D':
      return 5;
    default:
      return 1;
    }
  }
  bool IsDeposit(IntVec2 c) const { return cells[static_cast<size_t>(c.x)] == 'D'; }
};

TEST(CavePathfinderTest, FindNearestTakesTheCheapestDepositToReachNotTheClosest) {
  struct Case {
    std::string cells;
    int expected; // -1: none reachable
  };
  const std::vector<Case> cases = {
      {"D##S....D", 8},  // three cells of rock cost more than five of open cave
      {"D#S.....#D", 0}, // two cells of rock cost less than five of open cave and one
      {"D.XS.....", -1}, // walled off, and the open side holds none
      {"S", -1},
  };
  Autoplay::CavePathfinder pathfinder;
  for (const Case& c : cases) {
    const Row row{c.cells};
    std::vector<IntVec2> path;
    IntVec2 goal{-1, -1};
    const bool found = pathfinder.FindNearest(
        IntVec2(row.Start(), 0), row.Bounds(), [&](IntVec2, IntVec2 to) { return row.Cost(to); },
        [&](IntVec2 cell) { return row.IsDeposit(cell); }, path, goal);
    EXPECT_EQ(found, c.expected >= 0) << c.cells;
    if (!found) continue;
    EXPECT_EQ(goal.x, c.expected) << c.cells;
    ASSERT_FALSE(path.empty()) << c.cells;
    EXPECT_EQ(path.back(), goal) << c.cells;
    EXPECT_EQ(path.size(), static_cast<size_t>(std::abs(goal.x - row.Start()))) << c.cells;
  }
}

TEST(CavePathfinderTest, ExpandedCountAddsUpEverySearch) {
  const Row row{"S........"};
  Autoplay::CavePathfinder pathfinder;
  std::vector<IntVec2> path;
  ASSERT_TRUE(pathfinder.Find(
      IntVec2(0, 0), IntVec2(8, 0), row.Bounds(), [&](IntVec2, IntVec2 to) { return row.Cost(to); }, path));
  EXPECT_EQ(pathfinder.ExpandedCount(), 8u); // every cell but the goal
  IntVec2 goal;
  EXPECT_FALSE(pathfinder.FindNearest(
      IntVec2(0, 0), row.Bounds(), [&](IntVec2, IntVec2 to) { return row.Cost(to); }, [](IntVec2) { return false; },
      path, goal));
  EXPECT_EQ(pathfinder.ExpandedCount(), 8u + 9u);
}

} // namespace
