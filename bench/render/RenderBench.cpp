// Submitting 5,000 instanced cubes with per-instance colours.
//   BM_BatchCubes: the CPU half alone (cull, sort, instance data); needs no display.
//   BM_FrameCubes: whole frames through GL; needs a display:
//     xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render/render_bench
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/DrawList.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {
constexpr int CubeCount = 5000;

// Builds a grid of 100 by 50 cubes that share one mesh and one material, which is what lets them
// be drawn as instances. The returned camera belongs to the runtime and must not be used after
// Runtime::Reset.
Camera* BuildScene() {
  Runtime::Reset();
  // The scene's own builder is empty; the objects are created by hand once it is loaded.
  SceneManager::Register("Bench", [](Scene&) {});
  SceneManager::LoadSceneNow("Bench");
  auto* camera = GameObject::Create("Camera");
  camera->GetTransform().SetPosition({0, 0, -80});
  auto material = Material::Create(Shader::Lit());
  for (int i = 0; i < CubeCount; ++i) {
    auto* go = GameObject::Create("Cube");
    // Centres the grid on the origin: cube 0 sits at (-49.5, -24.5) and cube 4999 at (49.5, 24.5).
    go->GetTransform().SetPosition({float(i % 100) - 49.5f, float(i / 100) - 24.5f, 0});
    auto* r = go->AddComponent<MeshRenderer>(Meshes::Cube(), material);
    // The colour is set on the renderer and not on the material, so the material stays shared. The
    // pattern repeats every 35 cubes.
    r->Properties().SetColor("_Color", {float(i % 7) / 7.0f, float(i % 5) / 5.0f, 0.5f, 1.0f});
  }
  return camera->AddComponent<Camera>();
}

void BM_BatchCubes(benchmark::State& state) {
  const Camera* camera = BuildScene();
  // Lives outside the loop, so the counters below can read the last build.
  Detail::DrawList list;
  uint64_t stamp = 0;
  for (auto _ : state) {
    list.Build(Detail::CameraView::From(*camera, ++stamp), Detail::MeshRenderers());
    benchmark::DoNotOptimize(list.InstanceData().data());
  }
  // The scene does not change between passes, so the last build stands for them all.
  state.counters["batches"] = double(list.Batches().size());
  state.counters["instances"] = double(list.Drawn());
  Runtime::Reset();
}
BENCHMARK(BM_BatchCubes)->Unit(benchmark::kMicrosecond);

void BM_FrameCubes(benchmark::State& state) {
  RenderSettings settings;
  settings.Hidden = true;
  // Waiting for the display's refresh would otherwise set the frame time.
  settings.VSync = false;
  // Comes before BuildScene, so a failure returns with no scene to clear away.
  if (!RenderSystem::Initialize(settings)) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  BuildScene();
  for (auto _ : state) RenderSystem::RenderFrame();
  // The statistics describe the latest frame, so they are not divided by the iterations.
  state.counters["draw_calls_per_frame"] = RenderSystem::Stats().DrawCalls;
  state.counters["instances_per_frame"] = RenderSystem::Stats().MeshInstances;
  // The scene goes first, so that whatever its objects hold is let go while the renderer is still
  // up.
  Runtime::Reset();
  RenderSystem::Shutdown();
}
BENCHMARK(BM_FrameCubes)->Unit(benchmark::kMillisecond);
} // namespace
