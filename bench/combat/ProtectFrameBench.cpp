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
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/combat/ProjectileManager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {
using namespace Content::CampLayout;

constexpr int Enemies = 60;
constexpr size_t Projectiles = 200;

// A walker that never dies: it marches on the palisade and starts again at the far line.
class Walker final : public Engine::Component,
                     public Gameplay::IUnitTeamController,
                     public Gameplay::IUnitAttack,
                     public Gameplay::IUnitHp {
public:
  Engine::Rigidbody* body = nullptr;
  float hits = 0.0f;

  Gameplay::TeamData TeamData() const override { return Gameplay::TeamData::Enemy; }
  bool CanAttack() const override { return true; }
  void SetCanAttack(bool) override {}
  float AttackPower() const override { return 1.0f; }
  void NotifyOpponentHit(Engine::Transform&) override {}
  Gameplay::CollisionMode CollisionMode() const override { return Gameplay::CollisionMode::Enter; }
  Engine::Event<>& OnHpChanged() override { return _event; }
  Engine::Event<>& OnHpInitialized() override { return _event; }
  Engine::Event<>& OnDamaged() override { return _event; }
  Engine::Event<>& OnBeforeDead() override { return _event; }
  Engine::Event<>& OnDead() override { return _event; }
  float Hp() const override { return 1.0f; }
  float MaxHp() const override { return 1.0f; }
  void ApplyDamage(const Gameplay::DamageInfo&) override { hits += 1.0f; }
  bool CanGetHit() const override { return true; }

  void FixedUpdate() override {
    glm::vec3 at = body->Position() + glm::vec3(0.0f, 0.0f, -3.0f * Engine::Time::FixedDeltaTime());
    if (at.z < PalisadeCentre.z) at.z = BattlefieldFarZ * 0.5f;
    body->MovePosition(at);
  }

private:
  Engine::Event<> _event;
};

// The camp's palisade: on the player's team, never worn down.
class Palisade final : public Engine::Component, public Gameplay::IUnitTeamController {
public:
  Gameplay::TeamData TeamData() const override { return Gameplay::TeamData::Player; }
};

// The shipped combat managers and turret projectile over a cave face of static tiles, with
// Enemies walkers on the battlefield and Projectiles turret shots kept in flight toward them.
class ProtectScene {
public:
  ProtectScene() {
    Engine::Runtime::Reset();
    Engine::Application::SetHeadless(true);
    Engine::Layers::ResetToDefaults();
    Content::LoadConfigAssets(Content::ConfigDirectory());
    Content::RegisterSounds();
    Content::RegisterCombatTemplates();
    const auto& managers = Content::AddCombatManagers();
    _collisions = managers.GetComponent<Gameplay::DamageCollisionManager>();
    _projectiles = managers.GetComponent<Gameplay::ProjectileManager>();
    _unit = Engine::Layers::NameToLayer(Content::CombatLayerNames::Unit);
    Tiles();
    Camp();
    for (int i = 0; i < Enemies; ++i) Walk(i);
    for (int i = 0; i < 200; ++i) Frame();
  }
  ~ProtectScene() { Engine::Runtime::Reset(); }

  void Frame() {
    while (_projectiles->ActiveProjectiles().size() < Projectiles) Shoot();
    Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  float Hits() const {
    float hits = 0.0f;
    for (const Walker* walker : _walkers) hits += walker->hits;
    return hits;
  }
  size_t Live() const { return _projectiles->ActiveProjectiles().size(); }
  size_t Bodies() const { return _collisions->BodyCount(); }

private:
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
    camp->SetLayer(_unit);
    camp->GetTransform().SetPosition(PalisadeCentre);
    camp->AddComponent<Engine::BoxCollider>()->SetSize(PalisadeSize);
    camp->AddComponent<Palisade>();
    _collisions->Register(*camp->GetComponent<Engine::Collider>());
  }

  void Walk(int i) {
    Engine::GameObject* go = Engine::GameObject::Create("Walker");
    go->SetLayer(_unit);
    go->GetTransform().SetPosition(
        {-BattlefieldHalfWidth * 0.6f + 0.6f * float(i), 1.5f, BattlefieldNearZ + 1.0f + float(i % 25)});
    auto* body = go->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    Walker* walker = go->AddComponent<Walker>();
    walker->body = body;
    _walkers.push_back(walker);
    _collisions->Register(*capsule);
  }

  // From the turret toward the next walker in turn, a little off so that some shots miss.
  void Shoot() {
    const Walker& walker = *_walkers[_shot++ % _walkers.size()];
    const glm::vec3 off(float(_shot % 7) * 0.3f - 0.9f, float(_shot % 5) * 0.3f - 0.6f, 0.0f);
    Gameplay::ProjectileInfo info;
    info.Template = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
    info.Origin = Turret;
    info.Direction = glm::normalize(walker.GetTransform().Position() + off - Turret);
    info.AttackPower = 1.0f;
    info.TeamData = Gameplay::TeamData::Player;
    _projectiles->Create(info);
  }

  Gameplay::DamageCollisionManager* _collisions = nullptr;
  Gameplay::ProjectileManager* _projectiles = nullptr;
  std::vector<Walker*> _walkers;
  int _unit = 0;
  size_t _shot = 0;
};

// One frame with one fixed step: the collision step, the projectiles' flight, the walkers'
// moves and the physics step, with the shots that keep Projectiles in flight.
void BM_ProtectFrame(benchmark::State& state) {
  ProtectScene scene;
  const float before = scene.Hits();
  for (auto _ : state) scene.Frame();
  state.counters["hits/frame"] = (scene.Hits() - before) / float(state.iterations());
  state.counters["projectiles"] = double(scene.Live());
  state.counters["bodies"] = double(scene.Bodies());
}
BENCHMARK(BM_ProtectFrame)->Unit(benchmark::kMicrosecond);

} // namespace
