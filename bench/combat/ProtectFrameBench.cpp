#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "frame/AutoInjector.h"
#include "frame/InjectionContainer.h"
#include "gameplay/combat/CollisionRegister.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/waves/SpawnAreaManager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {
using namespace Content::CampLayout;

constexpr int Enemies = 60;
constexpr size_t Projectiles = 200;
constexpr const char* WalkerTemplate = "BenchWalker";

// Walks the enemy straight at the camp, as a walking kind does, and spends it on its first hit.
class Walker final : public Engine::Component {
public:
  Engine::Rigidbody* body = nullptr;
  Gameplay::EnemyController* enemy = nullptr;

  void Awake() override {
    enemy->OnAttack.Subscribe([this] { enemy->ApplyDamage({&enemy->GetTransform(), enemy->Hp()}); });
  }
  void FixedUpdate() override {
    body->MovePosition(GetTransform().Position() + glm::vec3(0.0f, 0.0f, -3.0f * Engine::Time::FixedDeltaTime()));
  }
};

void BuildWalker(Engine::GameObject& root) {
  root.SetLayer(Engine::Layers::NameToLayer(Content::CombatLayerNames::Unit));
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetIsKinematic(true);
  auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2.0f);
  auto* enemy = root.AddComponent<Gameplay::EnemyController>();
  auto* walker = root.AddComponent<Walker>();
  walker->body = body;
  walker->enemy = enemy;
  auto* reg = root.AddComponent<Gameplay::CollisionRegister>();
  reg->body = capsule;
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(reg);
}

// The camp's palisade: on the player's team, never worn down.
class Palisade final : public Engine::Component, public Gameplay::IUnitTeamController {
public:
  Gameplay::TeamData TeamData() const override { return Gameplay::TeamData::Player; }
};

// The shipped combat managers and turret projectile over a cave face of static tiles, the
// camp's palisade, Enemies walkers coming out of the enemy manager's pool and Projectiles turret
// shots kept in flight toward them. Shot walkers die and walkers that reach the camp spend
// themselves on it; each is replaced at once at the far end of the battlefield.
class ProtectScene {
public:
  ProtectScene() {
    Engine::Runtime::Reset();
    Engine::Application::SetHeadless(true);
    Engine::Layers::ResetToDefaults();
    Content::LoadConfigAssets(Content::ConfigDirectory());
    Content::RegisterSounds();
    Content::RegisterCombatTemplates();
    Engine::Templates::Register(WalkerTemplate, BuildWalker);
    const auto& managers = Content::AddCombatManagers();
    _collisions = managers.GetComponent<Gameplay::DamageCollisionManager>();
    _projectiles = managers.GetComponent<Gameplay::ProjectileManager>();
    MakeEnemies();
    Tiles();
    Camp();
    for (int i = 0; i < 300; ++i) Frame();
  }
  ~ProtectScene() { Engine::Runtime::Reset(); }

  void Frame() {
    while (_enemies->EnemyCount() < Enemies) Spawn();
    while (_projectiles->ActiveProjectiles().size() < Projectiles) Shoot();
    Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  int Spawned() const { return _spawned; }
  size_t Live() const { return _projectiles->ActiveProjectiles().size(); }
  size_t Bodies() const { return _collisions->BodyCount(); }

private:
  void MakeEnemies() {
    _kind.enemyTemplate = WalkerTemplate;
    _kind.baseHp = 4.0f;
    Engine::GameObject* go = Engine::GameObject::Create("Enemies", nullptr, false);
    auto* areas = go->AddComponent<Gameplay::SpawnAreaManager>();
    _enemies = go->AddComponent<Gameplay::EnemyManager>();
    _enemies->prewarmKinds = {&_kind};
    _enemies->prewarmPerKind = 2 * Enemies;
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind(areas);
    injector.Inject(_enemies);
    go->SetActive(true);
  }

  // Two thousand tiles of the cave's face, as a dug cave keeps them live.
  static void Tiles() {
    for (int i = 0; i < 2000; ++i) {
      Engine::GameObject* tile = Engine::GameObject::Create("Tile");
      tile->GetTransform().SetPosition({float(i % 40 - 20), -float(i / 40), 0.0f});
      tile->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(1.0f));
    }
  }

  void Camp() {
    Engine::GameObject* camp = Engine::GameObject::Create("Palisade");
    camp->SetLayer(Engine::Layers::NameToLayer(Content::CombatLayerNames::Unit));
    camp->GetTransform().SetPosition(PalisadeCentre);
    camp->AddComponent<Engine::BoxCollider>()->SetSize(PalisadeSize);
    camp->AddComponent<Palisade>();
    _collisions->Register(*camp->GetComponent<Engine::Collider>());
  }

  void Spawn() {
    Gameplay::EnemyController& enemy = _enemies->Create({&_kind});
    // Spread over the middle of the battlefield in a fixed, scattered order.
    const float x = 0.6f * float(_spawned * 37 % 61 - 30);
    const float z = BattlefieldFarZ * (0.3f + 0.02f * float(_spawned * 7 % 16));
    enemy.GetTransform().SetPosition({x, 1.5f, z});
    ++_spawned;
  }

  // From the turret toward the next walker in turn, a little off so that some shots miss.
  void Shoot() {
    const auto live = _enemies->ActiveEnemies();
    const Gameplay::EnemyController& target = *live[_shot++ % live.size()];
    const glm::vec3 off(float(_shot % 7) * 0.3f - 0.9f, float(_shot % 5) * 0.3f - 0.6f, 0.0f);
    Gameplay::ProjectileInfo info;
    info.Template = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
    info.Origin = Turret;
    info.Direction = glm::normalize(target.GetTransform().Position() + off - Turret);
    info.AttackPower = 1.0f;
    info.TeamData = Gameplay::TeamData::Player;
    _projectiles->Create(info);
  }

  Gameplay::EnemyData _kind;
  Gameplay::DamageCollisionManager* _collisions = nullptr;
  Gameplay::ProjectileManager* _projectiles = nullptr;
  Gameplay::EnemyManager* _enemies = nullptr;
  int _spawned = 0;
  size_t _shot = 0;
};

// One frame with one fixed step: the collision step, the projectiles' flight, the walkers'
// moves and the physics step, with the enemies and shots that keep the numbers up.
void BM_ProtectFrame(benchmark::State& state) {
  ProtectScene scene;
  const int before = scene.Spawned();
  for (auto _ : state) scene.Frame();
  state.counters["deaths/frame"] = double(scene.Spawned() - before) / double(state.iterations());
  state.counters["projectiles"] = double(scene.Live());
  state.counters["bodies"] = double(scene.Bodies());
}
BENCHMARK(BM_ProtectFrame)->Unit(benchmark::kMicrosecond);

} // namespace
