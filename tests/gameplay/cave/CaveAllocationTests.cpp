#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

using namespace Gameplay;

// Carving, flooding and placing deposits reuse the generator's buffers and the pooled lists:
// a warm generator allocates per chunk and per room, never per cell.
TEST(CaveAllocationTest, WarmGenerationDoesNotAllocatePerCell) {
  Engine::Runtime::Reset();
  TileResourceConfigData config{{{"Copper"}}};
  auto* generator = Engine::GameObject::Create("Cave")->AddComponent<CaveGenerator>();
  generator->settings.tileResourceConfigData = &config;
  generator->settings.tileResourceQuantity = {{&config.tileResources[0], 1.0f, {1.0f, 1.0f}}};
  {
    Map map;
    RoomMap rooms;
    TileResourceMap deposits;
    generator->SetMaps(map, deposits, rooms);
    generator->Generate({100, 400, {}, 3});
  }
  Map map;
  RoomMap rooms;
  TileResourceMap deposits;
  generator->SetMaps(map, deposits, rooms);
  TestSupport::AllocationCounter counter;
  generator->Generate({100, 400, {}, 4});
  const uint64_t allocations = counter.Count();
  // One chunk each in the tile and deposit maps, one cell list per room, a little growth.
  const auto perChunkAndRoom = 2 * map.ChunkCount() + rooms.RoomInfos().size() + 64;
  EXPECT_LE(allocations, perChunkAndRoom)
      << map.WalkableCount() << " cells, " << map.ChunkCount() << " chunks, " << rooms.RoomInfos().size() << " rooms";
  Engine::Runtime::Reset();
}
