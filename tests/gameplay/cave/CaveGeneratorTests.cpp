/*
 * Generates caves from fixed seeds and checks the rules every cave must keep, from the carved
 * shape through the rooms to the deposits. The fixture hands one Map, RoomMap and TileResourceMap
 * to a CaveGenerator, whose Generate fills all three; the tests then scan the map's bounds and
 * compare the maps with each other. A tile's type is the index of its room, which grows with
 * distance from the start and picks the kind and size of deposits. Tests that generate repeatedly
 * empty the same map objects in between, because the generator keeps using the ones it was given.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "frame/Injector.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Gameplay;

namespace {

// A table with a single entry leaves nothing to chance, so the kind of a deposit reveals which
// generation entry was used. The table points at the kind, which must outlive it.
Kiv::Data::LootTableData<TileResourceData> Only(const TileResourceData& kind) { return {{{1, {&kind, 1}}}}; }

class CaveGeneratorTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    config.tileResources = {{"Copper", "CopperDeposit", "CopperPickUp"}, {"Iron", "IronDeposit", "IronPickUp"}};
    generator = Engine::GameObject::Create("Cave")->AddComponent<CaveGenerator>();
    generator->settings.tileResourceConfigData = &config;
    // Copper starts at room 1 and iron at room 4, so rooms 1 to 3 hold copper and all deeper ones
    // iron. Both lists point into config.tileResources, so the kinds must be filled in first.
    generator->settings.tileResourceGenDataList = {{Only(Copper()), 1}, {Only(Iron()), 4}};
    generator->settings.tileResourceQuantity = {{&Copper(), 2.0f, {1.5f, 1.5f}}, {&Iron(), 1.0f, {2.0f, 1.0f}}};
    generator->SetMaps(map, deposits, rooms);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  const TileResourceData& Copper() const { return config.tileResources[0]; }
  const TileResourceData& Iron() const { return config.tileResources[1]; }

  // Draws the cave of the fixture's seed.
  void Generate(int32_t width, int32_t height, std::vector<IntVec2> forced = {}) {
    generator->Generate({width, height, std::move(forced), seed});
  }

  // Inverts the rooms' cell lists into one lookup. A cell listed by two rooms fails the test here,
  // since emplace refuses the second entry. Several rooms may share an index, so the value is a
  // distance rather than a unique room.
  std::unordered_map<IntVec2, int32_t> RoomIndexByCell() const {
    std::unordered_map<IntVec2, int32_t> byCell;
    for (const RoomInfo& room : rooms.RoomInfos())
      for (IntVec2 c : room.Positions()) EXPECT_TRUE(byCell.emplace(c, room.RoomIndex()).second) << "twice: " << c;
    return byCell;
  }

  // A deposit carries the index of the room that planned it: the cell's own room, or for a
  // cluster's extra cell the seed's room next door (same tile type, maybe another room).
  template <typename Matches>
  bool PlannedByNearbyRoom(IntVec2 cell, const std::unordered_map<IntVec2, int32_t>& roomOf, Matches&& matches) const {
    // The cell itself must lie in a room, or at() throws; its neighbours may be solid rock, so
    // they are looked up with find.
    if (matches(roomOf.at(cell))) return true;
    for (IntVec2 offset : IntRot4::Adjacents4)
      if (const auto it = roomOf.find(cell + offset); it != roomOf.end() && matches(it->second)) return true;
    return false;
  }

  // Counts by scanning the bounds, independently of the map's own running count, so the two can be
  // checked against each other.
  int32_t CarvedCount() const {
    int32_t count = 0;
    TileInfo info;
    for (IntVec2 c : map.Bounds()) count += map.TryGet(c, info) && info.CanWalk ? 1 : 0;
    return count;
  }

  TileResourceConfigData config;
  // Generate reads this field, so a test picks its cave by setting it before the call.
  uint64_t seed = 0;
  CaveGenerator* generator = nullptr;
  Map map;
  RoomMap rooms;
  TileResourceMap deposits;
};

struct Size {
  int32_t Width, Height;
  uint64_t Seed;
};

class CaveInvariantsTest : public CaveGeneratorTest, public ::testing::WithParamInterface<Size> {};

} // namespace

TEST_P(CaveInvariantsTest, CarvesConnectedRoomsNumberedByDistanceWithDepositsInside) {
  const Size size = GetParam();
  seed = size.Seed;
  Generate(size.Width, size.Height);

  EXPECT_LE(map.Bounds().maxY, 0) << "nothing is carved above row 0";
  // The shaft is column 0 over the full height: for a height of 120 the rows run from -119 to 0.
  for (int32_t y = 1 - size.Height; y <= 0; ++y) EXPECT_TRUE(map.Get({0, y}).CanWalk) << "shaft row " << y;
  EXPECT_EQ(map.WalkableCount(), CarvedCount());

  // Every carved cell lies in exactly one room; rooms hold only carved cells.
  const auto roomOf = RoomIndexByCell();
  // Duplicates were already ruled out, so equal sizes, together with the walkable check below,
  // prove that the rooms cover exactly the carved cells.
  EXPECT_EQ(static_cast<int32_t>(roomOf.size()), map.WalkableCount());
  for (const auto& [cell, index] : roomOf) EXPECT_TRUE(map.Get(cell).CanWalk && map.Get(cell).TileType >= 1);

  // The start room is 1; every later room is one past a room touching its first cell.
  ASSERT_FALSE(rooms.RoomInfos().empty());
  EXPECT_EQ(rooms.RoomInfos().front().RoomIndex(), 1);
  EXPECT_EQ(rooms.RoomInfos().front().Positions().front(), IntVec2::Zero);
  for (size_t i = 1; i < rooms.RoomInfos().size(); ++i) {
    const RoomInfo& room = rooms.RoomInfos()[i];
    ASSERT_FALSE(room.Positions().empty());
    bool touchesPrevious = false;
    for (IntVec2 offset : IntRot4::Adjacents4) {
      // The result of TryGet is ignored, so the info must be fresh for each neighbour; a reused
      // one could still hold the previous neighbour's type.
      TileInfo info;
      map.TryGet(room.Positions().front() + offset, info);
      touchesPrevious |= info.TileType == room.RoomIndex() - 1;
    }
    EXPECT_TRUE(touchesPrevious) << "room " << i << " index " << room.RoomIndex();
  }
  // Depth is a row number and so negative: a height of 120 must reach row -119 or lower.
  EXPECT_LE(rooms.MaxDepth(), 1 - size.Height) << "the shaft reaches the bottom row; side walks may pass it";

  // Deposits sit in rooms; the room index picks kind and size.
  int32_t depositCount = 0;
  for (IntVec2 cell : map.Bounds()) {
    TileResourceInfo deposit;
    if (!deposits.TryGet(cell, deposit)) continue;
    ++depositCount;
    ASSERT_TRUE(roomOf.contains(cell)) << cell;
    EXPECT_TRUE(PlannedByNearbyRoom(
        cell, roomOf,
        [&](int32_t roomIndex) {
          const bool deep = roomIndex >= 4;
          // The size is base + factor * growth^room, rounded down. Room 2 gives 2 + 1.5 * 2.25 =
          // 5.375, so 5 copper; rooms from 4 on give 1 + 2 * 1 = 3 iron, as a growth of 1 keeps
          // the size flat.
          const float expected = deep ? 1.0f + 2.0f : 2.0f + 1.5f * std::pow(1.5f, static_cast<float>(roomIndex));
          const int32_t quantity = expected >= 100.0f ? 100 : static_cast<int32_t>(std::floor(expected));
          return deposit.ResourceIndex == (deep ? 1 : 0) && deposit.Quantity == quantity;
        }))
        << cell << " room " << roomOf.at(cell) << " kind " << deposit.ResourceIndex << " quantity " << deposit.Quantity;
  }
  // Equal counts show that no deposit lies outside the map's bounds, where the scan would not have
  // seen it.
  EXPECT_EQ(depositCount, static_cast<int32_t>(deposits.Count()));
  EXPECT_GT(depositCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaveInvariantsTest,
                         ::testing::Values(Size{40, 120, 1}, Size{40, 120, 2}, Size{100, 400, 3}, Size{20, 30, 4},
                                           Size{1, 1, 5}, Size{3, 2, 6}));

TEST_F(CaveGeneratorTest, SameSeedSameCave) {
  auto snapshot = [this](uint64_t caveSeed) {
    // Assigning empty values keeps the objects in place, so the generator still writes to these
    // maps without another SetMaps.
    map = Map();
    rooms = RoomMap();
    deposits = TileResourceMap();
    seed = caveSeed;
    Generate(40, 120, {{0, -1}});
    std::vector<int64_t> cells;
    for (IntVec2 c : map.Bounds()) {
      TileInfo info;
      TileResourceInfo deposit;
      map.TryGet(c, info);
      deposits.TryGet(c, deposit);
      // Packs a carved cell into one number: 5 copper in room 2 gives 2 * 1000 + 5 * 10 + 0 =
      // 2050. Solid cells give -1. The bounds are returned too, because the list alone does not
      // say where its cells lie.
      cells.push_back(info.CanWalk ? info.TileType * 1000 + deposit.Quantity * 10 + deposit.ResourceIndex : -1);
    }
    return std::make_pair(map.Bounds(), cells);
  };
  const auto first = snapshot(42);
  EXPECT_EQ(snapshot(42), first);
  EXPECT_NE(snapshot(43), first);
}

TEST_F(CaveGeneratorTest, SingleVerticalWalkCarvesTheShaftOnly) {
  // With the center and top walks off, the one vertical walk is all that carves, so the cave is a
  // single column of 50 cells.
  generator->settings.verticalWalkCount = 1;
  generator->settings.centerWalkCount = 0;
  generator->settings.topWalkCount = 0;
  Generate(20, 50);
  EXPECT_EQ(map.Bounds(), IntRect::FromMinMax(0, -49, 0, 0));
  EXPECT_EQ(map.WalkableCount(), 50);
  // 50 cells at no more than 23 per room need at least 3 rooms.
  EXPECT_GT(rooms.RoomInfos().size(), 2u) << "rooms of at most 23 cells along 50";
}

TEST_F(CaveGeneratorTest, TrunkWalksStayInsideTheRequestedSize) {
  generator->settings.verticalWalkCount = 12;
  generator->settings.centerWalkCount = 0;
  generator->settings.topWalkCount = 0;
  for (const auto& [width, height] : {std::pair{20, 60}, std::pair{7, 9}, std::pair{1, 30}}) {
    map = Map();
    rooms = RoomMap();
    Generate(width, height);
    // The allowed area is centred on column 0 by integer division: a width of 7 starts at column
    // -3. A union that leaves this rectangle unchanged proves that the cave lies inside it.
    const IntRect maxBounds(-(width / 2), 1 - height, width, height);
    EXPECT_EQ(map.Bounds().Union(maxBounds), maxBounds) << width << "x" << height;
  }
}

// Deep rooms of a large cave take a steep curve far past what a deposit may hold (or below 0).
TEST_F(CaveGeneratorTest, DepositSizesSaturateInsteadOfOverflowing) {
  struct Case {
    TileResourceQuantityData Quantity;
    int32_t Deepest;
  };
  // At room 60 and beyond, the first curve grows far past the limit and the second far below 0. In
  // the third the power overflows to infinity, and 0 times infinity is not a number; the base of 3
  // is expected instead.
  const Case cases[] = {{{&Copper(), 2.0f, {1.5f, 1.5f}}, TileResourceQuantityData::MaxQuantity},
                        {{&Copper(), 0.0f, {-5.0f, 1.5f}}, 0},
                        {{&Copper(), 3.0f, {0.0f, 1e30f}}, 3}};
  generator->settings.tileResourceGenDataList = {{Only(Copper()), 1}};
  for (const Case& c : cases) {
    generator->settings.tileResourceQuantity = {c.Quantity};
    map = Map();
    rooms = RoomMap();
    deposits = TileResourceMap();
    seed = 3;
    Generate(100, 400);
    const auto roomOf = RoomIndexByCell();
    int32_t deepestRoom = 0, deepest = -1;
    for (IntVec2 cell : map.Bounds()) {
      TileResourceInfo deposit;
      if (!deposits.TryGet(cell, deposit)) continue;
      EXPECT_GE(deposit.Quantity, 0) << cell;
      EXPECT_LE(deposit.Quantity, TileResourceQuantityData::MaxQuantity) << cell;
      // Keeps the deposit of the highest room index seen, where the curve is most extreme. The
      // starting value of -1 matches no case, so a cave without deposits fails.
      if (roomOf.at(cell) > deepestRoom) deepestRoom = roomOf.at(cell), deepest = deposit.Quantity;
    }
    EXPECT_GT(deepestRoom, 60);
    EXPECT_EQ(deepest, c.Deepest) << "room " << deepestRoom;
  }
}

TEST_F(CaveGeneratorTest, TutorialCellAlwaysHoldsADeposit) {
  // This range plans no clusters in any room, as the total of 1 below confirms, so the one deposit
  // can come only from the forced cell.
  generator->settings.minMaxTileResourceChunkPerRoom = {0, 1};
  for (seed = 0; seed < 20; ++seed) {
    map = Map();
    rooms = RoomMap();
    deposits = TileResourceMap();
    Generate(40, 120, {{0, -1}, {500, 500}});
    EXPECT_TRUE(deposits.Contains({0, -1})) << "seed " << seed;
    EXPECT_EQ(deposits.Count(), 1u) << "no clusters, and the cell outside the cave is ignored";
  }
}

TEST_F(CaveGeneratorTest, GenerationEntryIsTheDeepestStartedOne) {
  // Replacing the kinds leaves the fixture's pointers to the old ones stale, so the quantity list
  // here and the generation list in the loop are both rebuilt.
  config.tileResources = {{"A"}, {"B"}, {"C"}, {"D"}};
  generator->settings.tileResourceQuantity.clear();
  for (const TileResourceData& kind : config.tileResources)
    generator->settings.tileResourceQuantity.push_back({&kind, 1, {}});
  struct Case {
    std::vector<int32_t> StartDepths;
    std::vector<int32_t> KindByRoom; // room 1, 2, 3, ...
  };
  // Ties go to the earlier entry; the first entry stays even when it starts deeper.
  const Case cases[] = {{{1, 3, 3, 2}, {0, 3, 1, 1, 1}}, {{3, 1, 2, 4}, {0, 0, 0, 3, 3}}};
  // With starts 1, 3, 3, 2, room 1 uses entry 0, room 2 entry 3, and room 3 entry 1, which wins
  // its tie with entry 2. With starts 3, 1, 2, 4, entry 0 holds rooms 1 to 3 and entry 3 takes
  // over at room 4.
  for (const Case& c : cases) {
    generator->settings.tileResourceGenDataList.clear();
    for (size_t i = 0; i < c.StartDepths.size(); ++i)
      generator->settings.tileResourceGenDataList.push_back({Only(config.tileResources[i]), c.StartDepths[i]});
    map = Map();
    rooms = RoomMap();
    deposits = TileResourceMap();
    seed = 11;
    Generate(40, 120);
    const auto roomOf = RoomIndexByCell();
    for (IntVec2 cell : map.Bounds()) {
      TileResourceInfo deposit;
      if (!deposits.TryGet(cell, deposit)) continue;
      EXPECT_TRUE(PlannedByNearbyRoom(cell, roomOf,
                                      [&](int32_t roomIndex) {
                                        // The last of the five values stands for all deeper rooms:
                                        // room 7 reads index min(7, 5) - 1 = 4.
                                        return deposit.ResourceIndex ==
                                               c.KindByRoom[static_cast<size_t>(std::min(roomIndex, 5) - 1)];
                                      }))
          << "room " << roomOf.at(cell);
    }
  }
}

TEST_F(CaveGeneratorTest, BrokenDepositConfigurationIsReportedAndSkipped) {
  const TileResourceData stray{"Stray"};
  // Entry 0 mixes a sound kind with one absent from the configured kinds and a null one. Iron is a
  // configured kind but gets no quantity below, so only copper, index 0, can be placed.
  generator->settings.tileResourceGenDataList = {{{{{1, {&Copper(), 1}}, {1, {&stray, 1}}, {1, {nullptr, 1}}}}, 1},
                                                 {Only(Iron()), 4}};
  generator->settings.tileResourceQuantity = {{&Copper(), 2.0f, {}}};
  Engine::LogCapture log;
  seed = 5;
  Generate(40, 120);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tile resource Stray of generation entry 0 is not listed"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tile resource generation entry 0 has an empty loot entry 2"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tile resource Iron has no quantity entry"));
  EXPECT_GT(deposits.Count(), 0u);
  for (IntVec2 cell : map.Bounds()) {
    TileResourceInfo deposit;
    if (deposits.TryGet(cell, deposit)) {
      EXPECT_EQ(deposit.ResourceIndex, 0) << "only the sound kind is placed";
    }
  }

  // Without kinds the cave must still be carved, only without deposits. More than 120 walkable
  // cells means more than the bare shaft.
  generator->settings.tileResourceConfigData = nullptr;
  map = Map();
  rooms = RoomMap();
  deposits = TileResourceMap();
  Generate(40, 120);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CaveGenerator has no tile resource kinds"));
  EXPECT_EQ(deposits.Count(), 0u);
  EXPECT_GT(map.WalkableCount(), 120);
}

TEST_F(CaveGeneratorTest, RejectsBadSizeAndMissingMaps) {
  EXPECT_THROW(Generate(0, 10), std::invalid_argument);
  EXPECT_THROW(Generate(10, -1), std::invalid_argument);
  // No chunk exists, so the size is rejected before anything is written to the map.
  EXPECT_EQ(map.ChunkCount(), 0u);
  CaveGenerator* unbound = Engine::GameObject::Create("Unbound")->AddComponent<CaveGenerator>();
  EXPECT_THROW(unbound->Generate({10, 10, {}}), std::logic_error);
}

TEST_F(CaveGeneratorTest, InjectorHandsOverTheMaps) {
  CaveGenerator* injected = Engine::GameObject::Create("Injected")->AddComponent<CaveGenerator>();
  injected->settings.tileResourceConfigData = &config;
  injected->settings.tileResourceQuantity = generator->settings.tileResourceQuantity;
  Map otherMap;
  RoomMap otherRooms;
  TileResourceMap otherDeposits;
  // A local injector with its own maps keeps this apart from the fixture's; the fixture's map
  // staying empty at the end shows that the injected maps were the ones filled.
  Kiv::Injection::Injector injector;
  injector.Bind(&otherMap);
  injector.Bind(&otherRooms);
  injector.Bind(&otherDeposits);
  injector.Inject(injected);
  injected->Generate({20, 30, {}});
  EXPECT_GE(otherMap.WalkableCount(), 30);
  EXPECT_FALSE(otherRooms.RoomInfos().empty());
  EXPECT_EQ(map.WalkableCount(), 0);
}

TEST_F(CaveGeneratorTest, DebugLabelsNumberRoomsAndLabelReachableCells) {
  seed = 8;
  Generate(20, 30);
  EXPECT_TRUE(generator->DebugLabels().IsEmpty()) << "nothing is labelled unless asked";

  // A carved cell cut off from the start: no cell label, though it has a tile type.
  const IntVec2 island{40, -40};
  // Set after generation, so no room lists this cell, although it adds one to the walkable count;
  // hence the minus 1 below.
  map.SetAt({true, 7, std::nullopt}, island);
  generator->BuildDebugLabels();
  std::unordered_map<IntVec2, std::string> cellLabels, roomNumbers;
  size_t markers = 0;
  for (const CaveDebugLabels::Label& label : generator->DebugLabels().Labels()) {
    const IntVec2 cell{static_cast<int32_t>(label.Position.x), static_cast<int32_t>(label.Position.y)};
    if (label.LabelKind == CaveDebugLabels::Kind::Deposit) {
      ++markers;
      EXPECT_TRUE(deposits.Contains(cell)) << cell;
      EXPECT_EQ(label.Position.z, CaveDebugLabels::DepositDepth);
      continue;
    }
    EXPECT_EQ(label.Position.z, CaveDebugLabels::LabelDepth);
    // Cell labels and room numbers are collected separately, because a room's number may share a
    // cell with that cell's own label.
    auto& byCell = label.LabelKind == CaveDebugLabels::Kind::CellLabel ? cellLabels : roomNumbers;
    EXPECT_TRUE(byCell.emplace(cell, std::string(label.View())).second) << "twice: " << cell;
  }
  EXPECT_EQ(markers, deposits.Count());
  EXPECT_EQ(cellLabels.size(), static_cast<size_t>(map.WalkableCount()) - 1) << "every carved cell but the island";
  EXPECT_FALSE(cellLabels.contains(island));
  for (const auto& [cell, text] : cellLabels) EXPECT_EQ(text, std::to_string(map.Get(cell).TileType)) << cell;
  EXPECT_EQ(cellLabels.at(IntVec2::Zero), "1");

  // One number per room that has cells, on one of its own cells.
  size_t filledRooms = 0;
  for (const RoomInfo& room : rooms.RoomInfos()) {
    if (room.Positions().empty()) continue;
    ++filledRooms;
    // Rooms can share an index, so matching text is not enough: the number must also stand on one
    // of this room's cells.
    const auto onRoom = std::ranges::find_if(room.Positions(), [&](IntVec2 cell) {
      return roomNumbers.contains(cell) && roomNumbers.at(cell) == std::to_string(room.RoomIndex());
    });
    EXPECT_NE(onRoom, room.Positions().end()) << "room " << room.RoomIndex();
  }
  EXPECT_EQ(roomNumbers.size(), filledRooms);

  // Unlike the direct BuildDebugLabels call above, here Generate has to build the labels itself.
  generator->settings.debugEnabled = true;
  map = Map();
  rooms = RoomMap();
  deposits = TileResourceMap();
  Generate(20, 30);
  EXPECT_FALSE(generator->DebugLabels().IsEmpty()) << "a debug generator labels every cave it makes";
}
