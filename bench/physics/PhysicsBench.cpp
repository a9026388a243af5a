/*
 * Measures the physics world with 2,000 static boxes: bringing them in, taking them out, and
 * running it with up to 100 moving spheres above them. The add and remove benchmarks are mirror
 * images, each undoing its work with the clock paused. The frame and step benchmarks share their
 * set-up, seed and forces, so the gap between them is roughly what a frame costs beyond the
 * physics step. The runtime is global, so each benchmark resets it before and after.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Engine;

namespace {
constexpr int kStatics = 2000;
constexpr int kColumns = 100; // a floor of 100 x 20 tiles
constexpr float kStep = 0.02f;

// With active false the tiles are built but stay disabled until the caller enables them.
std::vector<GameObject*> MakeTiles(bool active) {
  std::vector<GameObject*> tiles;
  tiles.reserve(kStatics);
  for (int i = 0; i < kStatics; ++i) {
    auto* go = GameObject::Create("tile", nullptr, active);
    // Rows go downwards from y = 0 by integer division: tile 250 lies at (50, -2).
    go->GetTransform().SetPosition({i % kColumns, -(i / kColumns), 0});
    go->AddComponent<BoxCollider>();
    tiles.push_back(go);
  }
  return tiles;
}

std::vector<Rigidbody*> MakeBalls(int count) {
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < count; ++i) {
    auto* go = GameObject::Create("ball");
    // Ball 60 starts at (20, 2.5). The gaps of 1.9 and 1.5 exceed the 0.8 diameter, so no balls
    // overlap at the start, and the last column, at x = 94.1, is still above the floor.
    go->GetTransform().SetPosition({1.0f + (i % 50) * 1.9f, 1.0f + (i / 50) * 1.5f, 0});
    go->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* rb = go->AddComponent<Rigidbody>();
    // Holds the balls in the plane of the floor, which is a single tile deep, and leaves them free
    // to roll about Z.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY);
    balls.push_back(rb);
  }
  return balls;
}

// Enabling 2,000 static boxes and bringing them into the world.
void BM_AddStaticBoxes(benchmark::State& state) {
  Runtime::Reset();
  auto tiles = MakeTiles(false);
  for (auto _ : state) {
    for (GameObject* t : tiles) t->SetActive(true);
    // Part of the timed work: without it the clock would cover enabling the boxes but not bringing
    // them into the world.
    PhysicsWorld::Get().Sync();
    // Disabling is untimed and returns the tiles to the state the next pass starts from.
    state.PauseTiming();
    for (GameObject* t : tiles) t->SetActive(false);
    state.ResumeTiming();
  }
  // Makes the reported rate one of boxes, not of passes.
  state.SetItemsProcessed(state.iterations() * kStatics);
  Runtime::Reset();
}
BENCHMARK(BM_AddStaticBoxes)->Unit(benchmark::kMillisecond);

// Disabling them again: each leaves the world at once.
void BM_RemoveStaticBoxes(benchmark::State& state) {
  Runtime::Reset();
  auto tiles = MakeTiles(false);
  for (auto _ : state) {
    state.PauseTiming();
    for (GameObject* t : tiles) t->SetActive(true);
    // Must run before the clock resumes, so that the timed loop removes boxes that are really in
    // the world.
    PhysicsWorld::Get().Sync();
    state.ResumeTiming();
    for (GameObject* t : tiles) t->SetActive(false);
  }
  state.SetItemsProcessed(state.iterations() * kStatics);
  Runtime::Reset();
}
BENCHMARK(BM_RemoveStaticBoxes)->Unit(benchmark::kMillisecond);

// One frame (one fixed step) with the statics and N awake dynamic spheres on them.
void BM_FrameWithStatics(benchmark::State& state) {
  Runtime::Reset();
  // The fixed seed gives the same sequence of forces on every run.
  RandomStream random(7);
  MakeTiles(true);
  auto balls = MakeBalls(static_cast<int>(state.range(0)));
  for (int i = 0; i < 100; ++i) FrameLoop::RunFrame(kStep); // settle, warm caches
  for (auto _ : state) {
    // Keep every ball awake and moving, as a cave full of pick-ups and enemies would be.
    for (Rigidbody* rb : balls) rb->AddForce({random.Range(-30.0f, 30.0f), random.Range(0.0f, 25.0f), 0});
    FrameLoop::RunFrame(kStep);
  }
  // Has to be read before the reset empties the world.
  state.counters["objects"] = PhysicsWorld::Get().ObjectCount();
  Runtime::Reset();
}
BENCHMARK(BM_FrameWithStatics)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// The physics step alone, without the scene's component passes.
void BM_StepWithStatics(benchmark::State& state) {
  Runtime::Reset();
  RandomStream random(7);
  MakeTiles(true);
  auto balls = MakeBalls(static_cast<int>(state.range(0)));
  // Settling still uses whole frames, so the timed steps begin from the same state as in
  // BM_FrameWithStatics.
  for (int i = 0; i < 100; ++i) FrameLoop::RunFrame(kStep);
  for (auto _ : state) {
    for (Rigidbody* rb : balls) rb->AddForce({random.Range(-30.0f, 30.0f), random.Range(0.0f, 25.0f), 0});
    PhysicsWorld::Get().Step(kStep);
  }
  Runtime::Reset();
}
// Zero balls shows what the statics cost by themselves.
BENCHMARK(BM_StepWithStatics)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
