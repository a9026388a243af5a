/*
 * Times whole frames in which attackers overlap a fixed grid of enemies. The units carry sphere
 * colliders, and only the attackers are registered with the damage collision manager, which finds
 * the overlaps and reports them through the unit interfaces. Each enemy counts its own hits, and
 * their sum becomes the hits/frame counter, which shows how much work a frame held.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/combat/IUnitTeamController.h"

#include <benchmark/benchmark.h>

namespace {

// A unit that never dies: every overlap of an attacker is a hit, every frame.
class Unit final : public Engine::Component,
                   public Gameplay::IUnitTeamController,
                   public Gameplay::IUnitAttack,
                   public Gameplay::IUnitHp {
public:
  // The defaults make a passive target; the benchmark changes both this and attacks to turn a unit
  // into an attacker.
  Gameplay::TeamData team = Gameplay::TeamData::Enemy;
  bool attacks = false;
  // Counts ApplyDamage calls, one each, whatever damage they carry.
  float hits = 0.0f;

  Gameplay::TeamData TeamData() const override { return team; }
  bool CanAttack() const override { return attacks; }
  void SetCanAttack(bool value) override { attacks = value; }
  float AttackPower() const override { return 1.0f; }
  void NotifyOpponentHit(Engine::Transform&) override {}
  Gameplay::CollisionMode CollisionMode() const override { return Gameplay::CollisionMode::Move; }
  // One event serves all five accessors, since this class never raises any of them.
  Engine::Event<>& OnHpChanged() override { return _event; }
  Engine::Event<>& OnHpInitialized() override { return _event; }
  Engine::Event<>& OnDamaged() override { return _event; }
  Engine::Event<>& OnBeforeDead() override { return _event; }
  Engine::Event<>& OnDead() override { return _event; }
  // Stays at 1 however many hits arrive, so the enemies remain targets and the load does not fall
  // off during the run.
  float Hp() const override { return 1.0f; }
  float MaxHp() const override { return 1.0f; }
  void ApplyDamage(const Gameplay::DamageInfo&) override { hits += 1.0f; }
  bool CanGetHit() const override { return true; }

private:
  Engine::Event<> _event;
};

// With a radius of 0.4, two units overlap when their centres are less than 0.8 apart. Enemies
// stand 1 apart and so do not touch one another.
Unit& MakeUnit(const glm::vec3& position) {
  Engine::GameObject* go = Engine::GameObject::Create("Unit");
  go->GetTransform().SetPosition(position);
  go->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
  return *go->AddComponent<Unit>();
}

// One frame of the collision step with state.range(0) attackers on the player team, spread
// over a field of 50 enemies so each overlaps one or two of them.
void BM_CollisionFrame(benchmark::State& state) {
  // The runtime, layers and gravity are global, so all three are set here instead of being
  // inherited from whatever ran before.
  Engine::Runtime::Reset();
  Engine::Layers::ResetToDefaults();
  Engine::Physics::SetGravity(glm::vec3(0.0f));
  auto* manager = Engine::GameObject::Create("Manager")->AddComponent<Gameplay::DamageCollisionManager>();
  std::vector<Unit*> enemies;
  // Rows of ten by integer division: enemy 23 stands at (3, 2).
  for (int i = 0; i < 50; ++i) enemies.push_back(&MakeUnit({float(i % 10), float(i / 10), 0.0f}));
  for (int i = 0; i < state.range(0); ++i) {
    // Attacker 30 stands at (1.85, 4.4). The cycles of 25 and 31 share no factor, so positions
    // repeat only after 775 attackers and all 200 differ.
    Unit& attacker = MakeUnit({0.37f * float(i % 25), 0.5f + 0.13f * float(i % 31), 0.0f});
    attacker.team = Gameplay::TeamData::Player;
    attacker.attacks = true;
    manager->Register(*attacker.GetGameObject().GetComponent<Engine::Collider>());
  }
  // Brings the new colliders and registrations through one untimed frame. Its hits are counted as
  // well, hence the + 1 in the divisor below.
  Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  for (auto _ : state) Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  // Has to be summed before the final reset, as the units belong to the runtime.
  float hits = 0.0f;
  for (const Unit* enemy : enemies) hits += enemy->hits;
  state.counters["hits/frame"] = hits / float(state.iterations() + 1);
  Engine::Runtime::Reset();
}
// Zero attackers gives the base cost of a frame with the 50 enemies alone.
BENCHMARK(BM_CollisionFrame)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
