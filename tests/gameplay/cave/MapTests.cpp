/*
 * Checks the sparse stores of a cave: tiles and resource deposits addressed by cell through
 * chunks, the list of rooms, and the index lookup for resource kinds. Writes create chunks on
 * demand, and reads have to tell a missing chunk from an unwritten cell in an existing one. The
 * tile map also keeps its bounds and walkable count up to date as cells are written, so several
 * tests write the same cell twice or overwrite it with a default tile.
 */
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Gameplay;

namespace {
// The tile type is 0, so a cell holding this counts as contained through its walkable flag alone.
const TileInfo Walkable{true, 0, std::nullopt};
}

// Chunks are 16 cells wide. Cell -119 lies in chunk -8, which starts at -128, at local position 9;
// truncating division would pick chunk -7 and a negative local position.
TEST(MapTest, ChunkAddressingRoundsTowardsNegativeInfinity) {
  struct Case {
    IntVec2 Cell, Chunk, Local;
  };
  const Case cases[] = {{{-1, -1}, {-1, -1}, {15, 15}},  {{16, 0}, {1, 0}, {0, 0}},    {{15, 15}, {0, 0}, {15, 15}},
                        {{-16, -17}, {-1, -2}, {0, 15}}, {{-119, 3}, {-8, 0}, {9, 3}}, {{0, -120}, {0, -8}, {0, 8}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Map::ToChunkCoordinate(c.Cell), c.Chunk) << c.Cell;
    EXPECT_EQ(Map::ToLocalPosition(c.Cell), c.Local) << c.Cell;
    EXPECT_EQ(Map::ToChunkCoordinate(c.Cell) * Map::ChunkSize + c.Local, c.Cell);
  }
}

TEST(MapTest, WritesCreateTheirChunkAndReadBack) {
  Map map;
  map.SetAt({true, 3, 7.5f}, {-1, -1});
  map.SetAt({false, 2, std::nullopt}, {16, 0});
  EXPECT_TRUE(map.HasChunk({-1, -1}));
  EXPECT_TRUE(map.HasChunk({1, 0}));
  EXPECT_FALSE(map.HasChunk({0, 0}));
  EXPECT_EQ(map.ChunkCount(), 2u);
  EXPECT_EQ(map.Get({-1, -1}), (TileInfo{true, 3, 7.5f}));
  EXPECT_EQ(map.Get({16, 0}).TileType, 2);
  // The neighbouring cell of the same chunk is a different slot.
  EXPECT_EQ(map.Get({-2, -1}), TileInfo{});
  // Reading from a missing chunk throws, while the unwritten cell above, in an existing chunk,
  // reads as a default tile.
  EXPECT_THROW((void)map.Get({0, 0}), std::out_of_range);
}

TEST(MapTest, TryGetAndContains) {
  Map map;
  map.SetAt(Walkable, {3, -20});
  // Starts with non-default values, so the check after the failed call proves that the output is
  // overwritten.
  TileInfo info{true, 9, 1.0f};
  EXPECT_FALSE(map.TryGet({500, 500}, info));
  EXPECT_EQ(info, TileInfo{}) << "a failed TryGet yields the default";
  EXPECT_TRUE(map.TryGet({4, -20}, info)) << "unwritten cell of an existing chunk";
  EXPECT_EQ(info, TileInfo{});
  EXPECT_TRUE(map.TryGet({3, -20}, info));
  EXPECT_TRUE(info.CanWalk);

  // Contains is stricter than TryGet: the chunk of {4, -20} exists, but the cell is neither
  // walkable nor typed, so it does not count.
  EXPECT_TRUE(map.Contains({3, -20}));
  EXPECT_FALSE(map.Contains({4, -20}));
  EXPECT_FALSE(map.Contains({500, 500}));
  map.SetAt({false, 2, std::nullopt}, {4, -20});
  EXPECT_TRUE(map.Contains({4, -20})) << "a tile type alone counts";
}

TEST(MapTest, BoundsStartAtOriginAndOnlyGrow) {
  Map map;
  EXPECT_EQ(map.Bounds(), IntRect::Zero);
  map.SetAt(Walkable, {3, -20});
  EXPECT_EQ(map.Bounds(), IntRect::FromMinMax(0, -20, 3, 0));
  // Even a default tile stretches the bounds, since they follow the written positions and not the
  // contents.
  map.SetAt(TileInfo{}, {-5, 2});
  EXPECT_EQ(map.Bounds(), IntRect::FromMinMax(-5, -20, 3, 2));
  map.SetAt(TileInfo{}, {0, 0});
  EXPECT_EQ(map.Bounds(), IntRect::FromMinMax(-5, -20, 3, 2));
}

TEST(MapTest, WalkableCountFollowsCurrentCells) {
  Map map;
  map.SetAt(Walkable, {0, 0});
  map.SetAt(Walkable, {1, -1});
  EXPECT_EQ(map.WalkableCount(), 2);
  map.SetAt(Walkable, {1, -1});
  EXPECT_EQ(map.WalkableCount(), 2) << "rewriting a walkable cell counts it once";
  map.SetAt(Walkable, {-7, -30});
  // The count goes to 3 and back to 2, because a write takes the cell's previous state into
  // account.
  map.SetAt(TileInfo{}, {-7, -30});
  EXPECT_EQ(map.WalkableCount(), 2);
  map.SetAt(TileInfo{}, {50, 50});
  EXPECT_EQ(map.WalkableCount(), 2) << "writing a wall over nothing removes nothing";
}

// Depth is a y value, so deeper means smaller: for rows -3, -9 and -4 the maximum depth is -9 and
// the minimum is -3. A room without cells returns the starting values of both searches, 0 and
// -2147483647.
TEST(RoomMapTest, DepthsOfRooms) {
  const RoomInfo empty(1, {});
  EXPECT_EQ(empty.GetMaxDepth(), 0);
  EXPECT_EQ(empty.GetMinDepth(), -2147483647);
  const RoomInfo deep(2, {{0, -3}, {1, -9}, {2, -4}});
  EXPECT_EQ(deep.GetMaxDepth(), -9);
  EXPECT_EQ(deep.GetMinDepth(), -3);
  // Above-ground cells never lift the deepest row above 0.
  EXPECT_EQ(RoomInfo(3, {{0, 2}}).GetMaxDepth(), 0);

  RoomMap rooms;
  rooms.AddRoom(empty);
  rooms.AddRoom(RoomInfo(2, {{0, 0}, {1, 0}}));
  EXPECT_EQ(rooms.MaxDepth(), 0);
  rooms.AddRoom(deep);
  // Row -5 is shallower than the -9 already recorded, so adding a room later does not replace the
  // maximum.
  rooms.AddRoom(RoomInfo(4, {{0, -5}}));
  EXPECT_EQ(rooms.MaxDepth(), -9);
  ASSERT_EQ(rooms.RoomInfos().size(), 4u);
  EXPECT_EQ(rooms.RoomInfos()[2].RoomIndex(), 2);
  EXPECT_EQ(rooms.RoomInfos()[2].Positions().size(), 3u);
}

TEST(TileResourceMapTest, OneDepositPerCell) {
  TileResourceMap deposits;
  TileResourceInfo info{4, 4};
  EXPECT_FALSE(deposits.TryGet({0, -1}, info));
  EXPECT_EQ(info, (TileResourceInfo{0, 0}));
  deposits.SetAt({1, 3}, {0, -1});
  // The second write replaces the first deposit, so the count stays at 1.
  deposits.SetAt({2, 5}, {0, -1});
  EXPECT_TRUE(deposits.Contains({0, -1}));
  EXPECT_FALSE(deposits.Contains({0, -2}));
  EXPECT_TRUE(deposits.TryGet({0, -1}, info));
  EXPECT_EQ(info, (TileResourceInfo{2, 5}));
  EXPECT_EQ(deposits.Count(), 1u);
  // Same local slot, different chunks.
  deposits.SetAt({1, 1}, {-1, -1});
  deposits.SetAt({1, 2}, {15, 15});
  EXPECT_TRUE(deposits.TryGet({-1, -1}, info));
  EXPECT_EQ(info.Quantity, 1);
  EXPECT_FALSE(deposits.Contains({-1, -2}));
  EXPECT_EQ(deposits.Count(), 3u);
}

// Lookup compares addresses, not contents. The two entries are equal, so a comparison by value
// would return 0 for the second, and the copy would be found although it is not in the list.
TEST(TileResourceConfigDataTest, IndexByIdentity) {
  TileResourceConfigData config{
      {{"Copper", "CopperDeposit", "CopperPickUp"}, {"Copper", "CopperDeposit", "CopperPickUp"}}};
  const TileResourceData lookalike = config.tileResources[1];
  EXPECT_EQ(config.GetIndex(&config.tileResources[1]), 1);
  EXPECT_EQ(config.GetIndex(&lookalike), -1);
  EXPECT_EQ(config.GetIndex(nullptr), -1);
}
