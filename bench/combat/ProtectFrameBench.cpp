#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {
using TestSupport::HeadlessGame;

constexpr int Enemies = 60;
constexpr size_t Projectiles = 200;

// The gameplay scene in Protect mode in the middle of a fight: Enemies of the shipped kinds, in
// turn, out of the enemy manager's pools into their spawn areas, and Projectiles shots (the
// manned turret's volleys, the fliers' own and aimed ones) kept in flight toward them. Shot enemies die, kamikazes
// spend themselves on the palisade, fallers land on it; each is replaced at once.
class ProtectScene {
public:
  ProtectScene() : _game("protect-bench", 3) {
    _game.Load(Content::BootSceneName);
    _game.Frames(2);
    _game.Load("GameplayScene");
    TestSupport::PlayPastBriefing();
    _collisions = Engine::SceneManager::FindObjectOfType<Gameplay::DamageCollisionManager>();
    _projectiles = Engine::SceneManager::FindObjectOfType<Gameplay::ProjectileManager>();
    _enemies = Engine::SceneManager::FindObjectOfType<Gameplay::EnemyManager>();
    if (!_collisions || !_projectiles || !_enemies)
      throw std::logic_error("the gameplay scene lacks its collision, projectile or enemy manager");
    _kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
    _shot = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
    // The turret manned, with a finger held, so its own volleys fly too.
    HeadlessGame::Injector().Get<Gameplay::GameModeManager>()->Change(Gameplay::GameMode::Protect);
    _game.Frames(120);
    Engine::Input::InjectPointerDown(0, {640, 360});
    // Pools and buffers reach their steady size, and the first enemies reach the camp.
    for (int i = 0; i < 600; ++i) Frame();
  }

  ~ProtectScene() { Engine::Input::InjectPointerUp(0, {640, 360}); }
  ProtectScene(const ProtectScene&) = delete;
  ProtectScene& operator=(const ProtectScene&) = delete;

  // One frame of the game loop with one fixed step.
  void Frame() {
    while (_enemies->EnemyCount() < Enemies) {
      _enemies->Create({_kinds[_spawned++ % _kinds.size()]});
    }
    while (_projectiles->ActiveProjectiles().size() < Projectiles) Shoot();
    Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  int Spawned() const { return _spawned; }
  size_t Live() const { return _projectiles->ActiveProjectiles().size(); }
  size_t Bodies() const { return _collisions->BodyCount(); }

private:
  // From the turret toward the next enemy in turn, a little off so that some shots miss.
  void Shoot() {
    const auto live = _enemies->ActiveEnemies();
    const Gameplay::EnemyController& target = *live[_aim++ % live.size()];
    const glm::vec3 off(float(_aim % 7) * 0.3f - 0.9f, float(_aim % 5) * 0.3f - 0.6f, 0.0f);
    Gameplay::ProjectileInfo info;
    info.Template = _shot;
    info.Origin = Content::CampLayout::Turret;
    info.Direction = glm::normalize(target.GetTransform().Position() + off - info.Origin);
    info.AttackPower = 1.0f;
    info.TeamData = Gameplay::TeamData::Player;
    _projectiles->Create(info);
  }

  HeadlessGame _game;
  Gameplay::DamageCollisionManager* _collisions = nullptr;
  Gameplay::ProjectileManager* _projectiles = nullptr;
  Gameplay::EnemyManager* _enemies = nullptr;
  std::vector<const Gameplay::EnemyData*> _kinds;
  const Engine::Template* _shot = nullptr;
  int _spawned = 0;
  size_t _aim = 0;
};

// A whole frame of the gameplay scene during the fight above: the collision step, the
// projectiles' flight, the enemies' behaviours and the physics step, with the dig scene's
// own work (tiles, hero, HUD, the enemies' bars) and the null renderer's batching on top.
void BM_ProtectFrame(benchmark::State& state) {
  auto scene = std::make_unique<ProtectScene>();
  const int before = scene->Spawned();
  for (auto _ : state) scene->Frame();
  state.counters["deaths/frame"] = double(scene->Spawned() - before) / double(state.iterations());
  state.counters["projectiles"] = double(scene->Live());
  state.counters["bodies"] = double(scene->Bodies());
  state.counters["objects"] = double(Engine::SceneManager::ActiveScene()->ObjectCount());
}
BENCHMARK(BM_ProtectFrame)->Unit(benchmark::kMicrosecond);

} // namespace
