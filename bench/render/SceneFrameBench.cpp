// Whole frames of the game's own scenes, drawn into a 1280x720 window as the game draws them
// (straight to the window, no kept frames); needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render/render_bench --benchmark_filter=Scene
// Counters per frame: draw_calls and batches (the renderer's own count) and submit_us, the CPU
// time of the render submission (DrawWorld and DrawScreen; the swap and the GPU's work excluded).
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/DigScene.h"
#include "tests/support/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
using TestSupport::HeadlessGame;

Engine::RenderSettings GameWindow() {
  Engine::RenderSettings settings;
  settings.VSync = false;
  return settings;
}

// Runs frame() once per iteration and reports the renderer's figures, averaged over the frames.
template <typename F> void MeasureFrames(benchmark::State& state, F&& frame) {
  if (Engine::RenderSystem::IsHeadless()) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  double draws = 0, batches = 0, submit = 0;
  for (auto _ : state) {
    frame();
    const Engine::RenderStats& stats = Engine::RenderSystem::Stats();
    draws += stats.DrawCalls;
    batches += stats.Batches;
    submit += stats.SubmitMicroseconds;
  }
  const double frames = double(state.iterations());
  state.counters["draw_calls"] = draws / frames;
  state.counters["batches"] = batches / frames;
  state.counters["submit_us"] = submit / frames;
  state.counters["instances"] = Engine::RenderSystem::Stats().MeshInstances;
  state.counters["culled"] = Engine::RenderSystem::Stats().Culled;
}

void BM_SceneHome(benchmark::State& state) {
  const Engine::RenderSettings window = GameWindow();
  HeadlessGame game("scene-home", 3, &window);
  game.Load(Content::BootSceneName);
  game.Frames(120);
  MeasureFrames(state, [] { HeadlessGame::Frame(); });
}
BENCHMARK(BM_SceneHome)->Unit(benchmark::kMillisecond);

// Dig mode once the intro camera has blended to the main camera.
void BM_SceneGameplayDig(benchmark::State& state) {
  const Engine::RenderSettings window = GameWindow();
  HeadlessGame game("scene-gameplay", 3, &window);
  game.Load("GameplayScene");
  game.Frames(600);
  MeasureFrames(state, [] { HeadlessGame::Frame(); });
}
BENCHMARK(BM_SceneGameplayDig)->Unit(benchmark::kMillisecond);

// The dig frame of tests/support/DigScene.h: 2,000 live tiles, 100 loose and 10 carried pick-ups.
void BM_SceneDigFrame(benchmark::State& state) {
  const Engine::RenderSettings window = GameWindow();
  auto scene = std::make_unique<TestSupport::DigScene>(&window);
  MeasureFrames(state, [&] { scene->Frame(); });
  state.counters["live_tiles"] = double(scene->Live());
}
BENCHMARK(BM_SceneDigFrame)->Unit(benchmark::kMillisecond);
} // namespace
