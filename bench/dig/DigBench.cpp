#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/DigScene.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
using TestSupport::DigScene;

// One whole frame of the game loop (fixed steps, physics, updates, routines, the null
// renderer's batching) in the dig scene of tests/support/DigScene.h.
void BM_DigFrame(benchmark::State& state) {
  auto scene = std::make_unique<DigScene>();
  for (auto _ : state) scene->Frame();
  state.counters["live_tiles"] = static_cast<double>(scene->Live());
  state.counters["loose"] = static_cast<double>(scene->Loose());
  state.counters["carried"] = scene->Carried();
  state.counters["awake_loose"] = scene->AwakeLoose();
  state.counters["objects"] = static_cast<double>(Engine::SceneManager::ActiveScene()->ObjectCount());
}
BENCHMARK(BM_DigFrame)->Unit(benchmark::kMicrosecond);

} // namespace
