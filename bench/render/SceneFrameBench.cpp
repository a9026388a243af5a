// Whole frames of the game's own scenes, drawn into a 1280x720 window as the game draws them
// (straight to the window, no kept frames); needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render/render_bench --benchmark_filter=Scene
// Counters per frame: draw_calls and batches (the renderer's own count) and submit_us, the CPU
// time of the render submission (DrawWorld and DrawScreen; the swap and the GPU's work excluded).
#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "tests/support/DigScene.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <vector>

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
  TestSupport::PlayPastBriefing();
  game.Frames(600);
  MeasureFrames(state, [] { HeadlessGame::Frame(); });
}
BENCHMARK(BM_SceneGameplayDig)->Unit(benchmark::kMillisecond);

// A fight in Protect mode, through the turret's camera: Enemies of every shipped kind out of the
// enemy manager's pools, with Shots turret shots kept in flight toward them.
class FightScene {
public:
  static constexpr size_t Enemies = 30;
  static constexpr size_t Shots = 60;

  explicit FightScene(const Engine::RenderSettings& window) : _game("scene-fight", 3, &window) {
    _game.Load("GameplayScene");
    TestSupport::PlayPastBriefing();
    _projectiles = Engine::SceneManager::FindObjectOfType<Gameplay::ProjectileManager>();
    _enemies = Engine::SceneManager::FindObjectOfType<Gameplay::EnemyManager>();
    if (!_projectiles || !_enemies) throw std::logic_error("the gameplay scene lacks its projectile or enemy manager");
    _kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
    _shot = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
    auto* modes = Engine::SceneManager::FindObjectOfType<Gameplay::GameModeManager>();
    if (!modes) throw std::logic_error("the gameplay scene lacks its mode manager");
    modes->Change(Gameplay::GameMode::Protect); // once the intro has ended
    for (int i = 0; i < 600; ++i) Frame();
    if (!modes->IsProtectMode()) throw std::logic_error("the run did not switch to Protect mode");
  }

  void Frame() {
    while (size_t(_enemies->EnemyCount()) < Enemies) _enemies->Create({_kinds[_spawned++ % _kinds.size()]});
    while (_projectiles->ActiveProjectiles().size() < Shots) Shoot();
    HeadlessGame::Frame();
  }

private:
  void Shoot() {
    const auto live = _enemies->ActiveEnemies();
    const Gameplay::EnemyController& target = *live[_aim++ % live.size()];
    Gameplay::ProjectileInfo info;
    info.Template = _shot;
    info.Origin = Content::CampLayout::Turret;
    info.Direction = glm::normalize(target.GetTransform().Position() - info.Origin);
    info.AttackPower = 1.0f;
    info.TeamData = Gameplay::TeamData::Player;
    _projectiles->Create(info);
  }

  HeadlessGame _game;
  Gameplay::ProjectileManager* _projectiles = nullptr;
  Gameplay::EnemyManager* _enemies = nullptr;
  std::vector<const Gameplay::EnemyData*> _kinds;
  const Engine::Template* _shot = nullptr;
  size_t _spawned = 0;
  size_t _aim = 0;
};

void BM_SceneFight(benchmark::State& state) {
  auto scene = std::make_unique<FightScene>(GameWindow());
  MeasureFrames(state, [&] { scene->Frame(); });
}
BENCHMARK(BM_SceneFight)->Unit(benchmark::kMillisecond);

// The dig frame of tests/support/DigScene.h: 2,000 live tiles, 100 loose and 10 carried pick-ups.
void BM_SceneDigFrame(benchmark::State& state) {
  const Engine::RenderSettings window = GameWindow();
  auto scene = std::make_unique<TestSupport::DigScene>(&window);
  MeasureFrames(state, [&] { scene->Frame(); });
  state.counters["live_tiles"] = double(scene->Live());
}
BENCHMARK(BM_SceneDigFrame)->Unit(benchmark::kMillisecond);
} // namespace
