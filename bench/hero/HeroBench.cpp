#include "content/config/ConfigAssets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "tests/support/ShippedHeroRig.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// The shipped hero rig with the ore it hauls.
struct Rig : TestSupport::ShippedHeroRig {
  const Gameplay::PickUpData* ore = &Content::ConfigAssets().Get<Gameplay::PickUpData>("CopperOre");

  static void Frame() { Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime()); }
};

// One frame of flying with a full load while loose ore lies within reach (state.range(0)
// pieces): detection, the distance check, the weight and the ropes.
void BM_HaulingFrame(benchmark::State& state) {
  auto rig = std::make_unique<Rig>();
  rig->manager->Create(*rig->ore, {0, 0}, 3);
  for (int i = 0; i < 30; ++i) Rig::Frame();
  for (int i = 0; i < state.range(0); ++i) rig->manager->Create(*rig->ore, {(i % 7) - 3, -2 - i / 7}, 1);
  int frame = 0;
  for (auto _ : state) {
    const float a = 0.05f * static_cast<float>(frame++);
    rig->joystick->Joystick().OnInputChanged().Raise({std::cos(a), std::sin(a)});
    Rig::Frame();
  }
  state.counters["carried"] = rig->carry->GrabbedCount();
}
BENCHMARK(BM_HaulingFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// Spawning a burst of three, grabbing them and delivering them at the pad: one round trip.
void BM_SpawnGrabDeliver(benchmark::State& state) {
  auto rig = std::make_unique<Rig>();
  for (auto _ : state) {
    rig->hero->Teleport({0, 0, 0});
    rig->manager->Create(*rig->ore, {0, 0}, 3);
    for (int i = 0; i < 5; ++i) Rig::Frame();
    rig->hero->Teleport({20, 0.5f, 0});
    for (int i = 0; i < 3; ++i) Rig::Frame();
  }
  state.counters["delivered"] = rig->currency.GetValue("copper");
}
BENCHMARK(BM_SpawnGrabDeliver)->Unit(benchmark::kMicrosecond);

} // namespace
