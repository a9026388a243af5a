/*
 * Checks the cave helpers, from single random walks and flood fills up to splitting a carved map
 * into rooms, plus the ordered cell set. The walk and fill helpers take their rules as callbacks,
 * so those tests record which cells arrive and in what order. The room tests share a fixture: they
 * carve cells into the map, run the flooder, then compare the recorded rooms with the tile types
 * written back to the map.
 */
#include "engine/core/RandomStream.h"
#include "engine/core/Runtime.h"
#include "gameplay/cave/FloodUtils.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/OrderedCellSet.h"
#include "gameplay/cave/RandomWalkUtils.h"
#include "gameplay/cave/RoomFlooder.h"
#include "gameplay/cave/RoomMap.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Gameplay;

// Three steps from {5, 5} process x 5, 6 and 7; the walk ends on {8, 5}, which is not handed to
// the callback. The second walk starts again from {5, 5} rather than going on from there.
TEST(RandomWalkUtilsTest, EachWalkProcessesItsStartButNotItsEnd) {
  std::vector<IntVec2> visited;
  int ends = 0;
  RandomWalkUtils::Walk(
      2, {5, 5}, 3, [&](IntVec2 c) { visited.push_back(c); }, [](IntVec2) { return IntVec2(1, 0); }, [&] { ++ends; });
  EXPECT_EQ(visited, (std::vector<IntVec2>{{5, 5}, {6, 5}, {7, 5}, {5, 5}, {6, 5}, {7, 5}}));
  EXPECT_EQ(ends, 2);
}

TEST(FloodUtilsTest, BreadthFirstInNeighbourOrderWithinBudget) {
  const IntRect area = IntRect::FromMinMax(-2, -2, 2, 2);
  std::vector<IntVec2> processed;
  const auto filled = FloodUtils::Flood(
      IntVec2::Zero, [&](IntVec2 c) { processed.push_back(c); }, [&](IntVec2 c) { return area.Contains(c); },
      [] { return true; });
  EXPECT_EQ(filled.size(), 25u);
  EXPECT_EQ(processed, filled);
  // North, east, south, west of the origin come first.
  EXPECT_EQ(std::vector<IntVec2>(filled.begin(), filled.begin() + 5),
            (std::vector<IntVec2>{{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}}));

  // The predicate agrees at 3, 2 and 1 and then refuses. The origin uses up one of those turns, so
  // just its north and east neighbours follow.
  int budget = 3;
  std::vector<IntVec2> some;
  FloodUtils::FloodNonAlloc(
      {9, 9}, some, [](IntVec2) {}, [](IntVec2) { return true; }, [&] { return budget-- > 0; });
  EXPECT_EQ(some, (std::vector<IntVec2>{{9, 9}, {9, 10}, {10, 9}})) << "queued but unfilled cells are dropped";
}

// The validity callback refuses everything, so the neighbours stay out, yet the origin is filled
// because it is not put to that test.
TEST(FloodUtilsTest, OriginIsTakenWithoutTheValidityTest) {
  const auto filled = FloodUtils::Flood(
      {4, 4}, [](IntVec2) {}, [](IntVec2) { return false; }, [] { return true; });
  EXPECT_EQ(filled, std::vector<IntVec2>{IntVec2(4, 4)});
}

class RoomFlooderTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  void Carve(IntVec2 cell, int32_t tileType = 0) { map.SetAt({true, tileType, std::nullopt}, cell); }
  // The top cell is y 0, so a depth of 30 carves y 0 down to -29.
  void CarveShaft(int32_t depth) {
    for (int32_t y = 0; y > -depth; --y) Carve({0, y});
  }
  Map map;
  RoomMap rooms;
  RoomFlooder flooder;
  Engine::RandomStream random{7};
};

TEST_F(RoomFlooderTest, FirstRoomTakesIndexOneBeyondItsLowestNeighbour) {
  Carve({-1, 0}, 5);
  Carve({1, 0}, 3);
  Carve({0, 0});
  // The upper end of the size range is exclusive: {1, 2} asks for exactly one cell. The neighbours
  // hold 5 and 3, so the new index is 3 + 1 = 4.
  flooder.Flood(map, rooms, {1, 2}, random);
  ASSERT_EQ(rooms.RoomInfos().size(), 1u);
  EXPECT_EQ(rooms.RoomInfos()[0].RoomIndex(), 4);
  EXPECT_EQ(map.Get({0, 0}).TileType, 4);
}

TEST_F(RoomFlooderTest, ShaftSplitsIntoRoomsGrowingDownward) {
  CarveShaft(30);
  flooder.Flood(map, rooms, {4, 5}, random);
  int32_t nextTop = 0;
  int32_t lastIndex = 0;
  for (const RoomInfo& room : rooms.RoomInfos()) {
    ASSERT_FALSE(room.Positions().empty());
    EXPECT_GE(room.RoomIndex(), lastIndex);
    lastIndex = room.RoomIndex();
    EXPECT_LE(room.Positions().size(), 4u);
    // The counter moves on with each matched cell, so a gap, a repeat or a cell out of order fails
    // here. After cell -29 it stands at -30.
    for (IntVec2 c : room.Positions()) EXPECT_EQ(c, IntVec2(0, nextTop--)) << "rooms follow the shaft in order";
  }
  EXPECT_EQ(nextTop, -30) << "every shaft cell lies in one room";
  EXPECT_EQ(rooms.RoomInfos().front().RoomIndex(), 1);
  EXPECT_GT(lastIndex, 5);
  EXPECT_EQ(rooms.MaxDepth(), -29);
  for (int32_t y = -1; y > -30; --y) EXPECT_GE(map.Get({0, y}).TileType, map.Get({0, y + 1}).TileType);
}

TEST_F(RoomFlooderTest, LoneCellWithBudgetLeftJoinsItsLowestNeighbour) {
  struct Case {
    int32_t Size;
    int32_t TileType;
  };
  // Size 2 leaves a budget of 1: the cell keeps its room's index. From 3 on it joins room 3.
  for (const Case c : {Case{2, 4}, Case{3, 3}, Case{9, 3}}) {
    // Flooding writes tile types into the map, so each case needs a fresh one; otherwise the
    // second case would start from the first one's result.
    Map walled;
    walled.SetAt({true, 3, std::nullopt}, {1, 0});
    walled.SetAt({true, 6, std::nullopt}, {0, -1});
    walled.SetAt({true, 0, std::nullopt}, {0, 0});
    RoomMap walledRooms;
    flooder.Flood(walled, walledRooms, {c.Size, c.Size + 1}, random);
    ASSERT_EQ(walledRooms.RoomInfos().size(), 1u);
    EXPECT_EQ(walledRooms.RoomInfos()[0].RoomIndex(), 4) << "the room still records its own index";
    EXPECT_EQ(walled.Get({0, 0}).TileType, c.TileType) << "size " << c.Size;
  }
}

TEST_F(RoomFlooderTest, EmptyMapRecordsEmptyOrLoneRoomsWithoutWriting) {
  flooder.Flood(map, rooms, {3, 4}, random);
  ASSERT_EQ(rooms.RoomInfos().size(), 1u);
  EXPECT_EQ(map.ChunkCount(), 0u) << "the uncarved start cell is not written";
}

// A size of 0 takes no cells, so no pass makes progress and the pass cap alone ends the loop. Each
// pass still records a room, while the carved cells keep type 0.
TEST_F(RoomFlooderTest, NonPositiveSizesStopAtThePassCap) {
  CarveShaft(2);
  flooder.Flood(map, rooms, {0, 1}, random);
  EXPECT_EQ(rooms.RoomInfos().size(), static_cast<size_t>(RoomFlooder::MaxPasses));
  EXPECT_EQ(map.Get({0, 0}).TileType, 0);
}

TEST(OrderedCellSetTest, KeepsInsertionOrderAcrossRemovalAndReAdd) {
  OrderedCellSet cells;
  cells.Reset(IntRect::FromMinMax(-3, -3, 3, 3));
  cells.Add({-3, -3});
  cells.Add({0, 0});
  cells.Add({3, 3});
  cells.Remove({-3, -3});
  // A cell outside the area given to Reset is ignored on removal, and Contains answers false for
  // it.
  cells.Remove({9, 9});
  EXPECT_EQ(cells.Front(), IntVec2(0, 0));
  cells.Remove({0, 0});
  cells.Add({-3, -3});
  EXPECT_TRUE(cells.Contains({-3, -3}));
  EXPECT_FALSE(cells.Contains({0, 0}));
  EXPECT_FALSE(cells.Contains({9, 9}));
  EXPECT_EQ(cells.Front(), IntVec2(3, 3));
  cells.Remove({3, 3});
  EXPECT_EQ(cells.Front(), IntVec2(-3, -3)) << "a re-added cell queues at the back";
  cells.Remove({-3, -3});
  EXPECT_TRUE(cells.IsEmpty());
}
