/*
 * Provides the scene that the combat tests build on: a damage manager, units with switchable
 * roles, and a way to run whole frames. A test places units, registers the attacking bodies, runs
 * frames and then reads what the units recorded. The manager reaches a unit through its team,
 * attack and health interfaces, and the unit logs both the damage it takes and the opponents it is
 * told it has hit. Gravity is off, so units stay where they are put.
 */
#pragma once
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

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CombatTests {

// A unit with every role, each switchable, recording what the manager does to it.
class TestUnit final : public Engine::Component,
                       public Gameplay::IUnitTeamController,
                       public Gameplay::IUnitAttack,
                       public Gameplay::IUnitHp {
public:
  Gameplay::TeamData team = Gameplay::TeamData::Enemy;
  Gameplay::CollisionMode mode = Gameplay::CollisionMode::Enter;
  float attackPower = 1.0f;
  bool canAttack = true;
  bool stopsOnHit = false; // as a projectile with one hit left
  float hp = 10.0f;
  std::vector<Gameplay::DamageInfo> damage;
  // Holds plain addresses for comparison, so an entry must not be followed once its unit has been
  // destroyed.
  std::vector<Engine::Transform*> notified;
  // Runs in the middle of the manager's frame, which lets a test destroy, deactivate or unregister
  // something between two hits.
  std::function<void()> onDamaged;

  // Inside the class this method's name hides the type of the same name, so the type has to be
  // written with its namespace. The same holds for CollisionMode.
  Gameplay::TeamData TeamData() const override { return team; }
  bool CanAttack() const override { return canAttack; }
  void SetCanAttack(bool value) override { canAttack = value; }
  float AttackPower() const override { return attackPower; }
  void NotifyOpponentHit(Engine::Transform& unit) override {
    notified.push_back(&unit);
    if (stopsOnHit) canAttack = false;
  }
  Gameplay::CollisionMode CollisionMode() const override { return mode; }

  // One event stands in for all five, and this class does not raise it; a test that needs to react
  // to damage uses onDamaged.
  Engine::Event<>& OnHpChanged() override { return _event; }
  Engine::Event<>& OnHpInitialized() override { return _event; }
  Engine::Event<>& OnDamaged() override { return _event; }
  Engine::Event<>& OnBeforeDead() override { return _event; }
  Engine::Event<>& OnDead() override { return _event; }
  float Hp() const override { return hp; }
  float MaxHp() const override { return 10.0f; }
  // The hit is recorded and subtracted before the callback runs, so the callback sees the new
  // health. Health is not clamped and may go below zero.
  void ApplyDamage(const Gameplay::DamageInfo& info) override {
    damage.push_back(info);
    hp -= info.DamagePoints;
    if (onDamaged) onDamaged();
  }
  bool CanGetHit() const override { return true; }

private:
  Engine::Event<> _event;
};

// A team without health or attack, such as scenery.
class TeamOnly final : public Engine::Component, public Gameplay::IUnitTeamController {
public:
  Gameplay::TeamData TeamData() const override { return Gameplay::TeamData::Player; }
};

class CombatTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    manager = Engine::GameObject::Create("DamageCollisionManager")->AddComponent<Gameplay::DamageCollisionManager>();
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
  }

  // A frame lasts exactly one fixed time step, so tests can state the expected hits as a number of
  // frames.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  // A unit on a static sphere body at position.
  TestUnit& Unit(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
    return *go->AddComponent<TestUnit>();
  }
  // Looks up the base collider type, so it works for spheres and capsules alike. The unit's object
  // must have a collider, as the result is dereferenced unchecked.
  static Engine::Collider& BodyOf(const Engine::Component& unit) {
    return *unit.GetGameObject().GetComponent<Engine::Collider>();
  }
  // A unit whose body attacks.
  TestUnit& Attacker(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    TestUnit& unit = Unit(name, position, radius);
    // Units start in the enemy team, so an attacker in the player team can hit a plain unit
    // without further setup.
    unit.team = Gameplay::TeamData::Player;
    manager->Register(BodyOf(unit));
    return unit;
  }

  Gameplay::DamageCollisionManager* manager = nullptr;
};

} // namespace CombatTests
