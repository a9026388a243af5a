/*
 * Times whole cave generations at two map sizes and reports the average carved cells, rooms and
 * deposits of a run. One CaveBench keeps its generator for all the runs, while each run gets new
 * maps and the next seed. The totals build up in the fixture and are divided by the iteration
 * count at the end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/RoomMap.h"
#include "gameplay/cave/TileResourceMap.h"
#include "tests/support/SampleCaveDeposits.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Gameplay;

namespace {

struct CaveBench {
  // The reset has to come before the generator's object is created, so that it lives in a fresh
  // runtime.
  CaveBench() {
    Engine::Runtime::Reset();
    generator = Engine::GameObject::Create("Cave")->AddComponent<CaveGenerator>();
    sampleDeposits.ApplyTo(*generator);
  }
  ~CaveBench() { Engine::Runtime::Reset(); }

  // One run's worth: fresh maps, as the gameplay scene makes them, filled once; each run a new seed.
  void GenerateOnce(int32_t width, int32_t height) {
    // The maps die with this call, so each run must hand its own to the generator before Generate.
    // Making and freeing them is part of the timed work.
    auto map = std::make_unique<Map>();
    auto rooms = std::make_unique<RoomMap>();
    auto deposits = std::make_unique<TileResourceMap>();
    generator->SetMaps(*map, *deposits, *rooms);
    // The warm-up takes seed 1234, so the timed runs start at 1235 and go through the same caves
    // each time the benchmark is repeated.
    generator->Generate({width, height, {{0, -1}}, seed++});
    benchmark::DoNotOptimize(map->WalkableCount());
    cells += map->WalkableCount();
    roomCount += static_cast<int64_t>(rooms->RoomInfos().size());
    depositCount += static_cast<int64_t>(deposits->Count());
  }

  TestSupport::SampleCaveDeposits sampleDeposits;
  CaveGenerator* generator = nullptr;
  uint64_t seed = 1234;
  int64_t cells = 0;
  int64_t roomCount = 0;
  int64_t depositCount = 0;
};

void BM_GenerateCave(benchmark::State& state) {
  const auto width = static_cast<int32_t>(state.range(0));
  const auto height = static_cast<int32_t>(state.range(1));
  CaveBench bench;
  bench.GenerateOnce(width, height); // warm the generator's buffers and the pools
  // Drops the warm-up's counts, which would raise averages that are divided by the timed runs
  // alone.
  bench.cells = bench.roomCount = bench.depositCount = 0;
  for (auto _ : state) bench.GenerateOnce(width, height);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["carved"] = static_cast<double>(bench.cells) / runs;
  state.counters["rooms"] = static_cast<double>(bench.roomCount) / runs;
  state.counters["deposits"] = static_cast<double>(bench.depositCount) / runs;
}

} // namespace

BENCHMARK(BM_GenerateCave)->Args({40, 120})->Args({100, 400})->Unit(benchmark::kMillisecond);
