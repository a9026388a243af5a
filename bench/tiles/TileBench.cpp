/*
 * Measures the game's tiles in a headless engine: revealing a whole cave, running a frame with
 * many live tiles, and digging straight down. The TileBench fixture resets the runtime, fills a
 * map with rock and deposits, creates the managers, hands them their configuration and runs one
 * frame, so a benchmark starts with a working TileManager. The engine runtime is shared by the
 * whole process, so only one fixture may exist at a time.
 */
#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "frame/Injector.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Gameplay;

namespace {

// The game's tiles over a solid rectangle of rock, width by depth cells below the start.
struct TileBench {
  TileBench(int32_t width, int32_t depth) {
    Engine::Runtime::Reset();
    Engine::Random::Seed(3);
    Engine::SceneManager::Register("Bench", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Bench");
    Content::RegisterTileTemplates();
    tiles.tiles = {"SandstoneTile", "ClayTile", "GraniteTile", "BasaltTile"};
    tiles.unbreakableTile = Content::TileTemplateNames::UnbreakableTile;
    tiles.unknownTile = Content::TileTemplateNames::UnknownTile;
    resources.tileResources.push_back({"Copper", "CopperDeposit", "Ore"});
    pickUps.kinds.push_back({"Ore", "Ore", 1.0f});
    // Covers depth + 1 rows, with x from -20 to 19 for a width of 40, so a depth of 120 makes 4840
    // cells. Division truncates towards zero, so the second value is 1 for rows 0 to -7, 2 for -8
    // to -15, and so on.
    for (int32_t y = -depth; y <= 0; ++y)
      for (int32_t x = -width / 2; x < width / 2; ++x) map.SetAt({true, 1 - y / 8, std::nullopt}, {x, y});
    // One deposit every seventh row. The remainder takes the sign of y, so x stays between -4 and
    // 0: row -120 gets x = 0 and row -113 gets x = -3.
    for (int32_t y = -depth; y <= 0; y += 7) deposits.SetAt({0, 0}, {y % 5, y});

    Engine::GameObject::Create("PrePopulatedTiles")->AddComponent<PrePopulatedTiles>();
    auto* pickUpManager = Engine::GameObject::Create("PickUpManager")->AddComponent<PickUpManager>();
    manager = Engine::GameObject::Create("TileManager")->AddComponent<TileManager>();
    // The manager keeps pointers to members of this fixture, so the fixture must stay at one
    // address and outlive the manager's use of them.
    manager->tileConfigData = &tiles;
    manager->tileResourceConfigData = &resources;
    manager->pickUpConfigData = &pickUps;
    injector.Bind(&map);
    injector.Bind(&deposits);
    // Bound under the interface type, because a plain Bind would register it as
    // GameplayConfigData.
    injector.Bind<IGameplayConfig>(&gameplay);
    injector.Bind(pickUpManager);
    injector.Inject(manager);
    Frame();
  }
  // The body of a destructor runs before the members are destroyed, so the runtime is reset while
  // the map and configuration the manager points to still exist.
  ~TileBench() { Engine::Runtime::Reset(); }

  static void Frame() { Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime()); }
  void Break(IntVec2 cell) {
    TileController& tile = manager->GetTileControllerAt(cell);
    // Deals exactly the hit points the tile has left, so one call is meant to finish it whatever
    // its depth.
    tile.ApplyDamage(tile.Hp());
  }

  Map map;
  TileResourceMap deposits;
  GameplayConfigData gameplay;
  TileConfigData tiles;
  TileResourceConfigData resources;
  PickUpConfigData pickUps;
  Kiv::Injection::Injector injector;
  // Not owned: the component belongs to the GameObject created in the constructor.
  TileManager* manager = nullptr;
};

// Every cell of a cave made live at once (the debug option), per cell.
void BM_RevealMap(benchmark::State& state) {
  const auto depth = static_cast<int32_t>(state.range(0));
  int64_t cells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<TileBench>(40, depth);
    state.ResumeTiming();
    bench->manager->RevealMap();
    cells += static_cast<int64_t>(bench->manager->ActiveTileCount());
    state.PauseTiming();
    // Torn down by hand while the clock is stopped; left to the end of the scope, it would be
    // timed.
    bench.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(cells);
}
BENCHMARK(BM_RevealMap)->Arg(120)->Arg(400)->Unit(benchmark::kMillisecond);

// A frame of the headless loop with that many live tiles: tiles do no per-frame work, so it
// should stay flat as the cave grows.
void BM_FrameWithLiveTiles(benchmark::State& state) {
  TileBench bench(40, static_cast<int32_t>(state.range(0)));
  bench.manager->RevealMap();
  // One untimed frame takes up whatever work the reveal left for the next frame.
  TileBench::Frame();
  for (auto _ : state) TileBench::Frame();
  state.counters["tiles"] = static_cast<double>(bench.manager->ActiveTileCount());
}
BENCHMARK(BM_FrameWithLiveTiles)->Arg(10)->Arg(120)->Arg(400)->Unit(benchmark::kMicrosecond);

// One drilled-out tile with its reveal, burst and sound, and the nine frames until the
// drill may hit again; per break.
void BM_DigColumn(benchmark::State& state) {
  // The fixed 1500 iterations dig rows -1 to -1500, which stay inside the 2000 rows of rock.
  // Raising the count past the depth would ask for cells outside the map.
  TileBench bench(40, 2000);
  int32_t y = -1;
  for (auto _ : state) {
    bench.Break({0, y--});
    for (int i = 0; i < 9; ++i) TileBench::Frame();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_DigColumn)->Iterations(1500)->Unit(benchmark::kMicrosecond);

} // namespace
