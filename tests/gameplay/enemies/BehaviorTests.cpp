/*
 * Checks enemy behaviours against a camp at the origin: walking, freezing after a hit, shooting
 * and ramming. SetUp builds the managers and the camp and binds them in the injector. Each test
 * then calls Enemy with a builder that adds the behaviours it wants; the enemy manager creates the
 * enemy from that template, and the test runs frames and reads positions, projectiles or the
 * camp's health.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frame/InjectionContainer.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/CollisionRegister.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/ProjectileController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/FlyShootBehavior.h"
#include "gameplay/enemies/KamikazeBehavior.h"
#include "gameplay/enemies/TimescaleBehavior.h"
#include "gameplay/enemies/WalkForwardBehavior.h"
#include "gameplay/stats/CampStat.h"

#include <gtest/gtest.h>

namespace {

using namespace Gameplay;

// Fifty frames make a second, which is how the tests turn durations into frame counts.
constexpr float Step = 0.02f;

// Enemies, a camp with a body at the origin and the fight's managers, stepped one physics
// step per frame.
class BehaviorTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    // Set before the camp is created, so it starts with 100 health.
    static_cast<Stats::IMaxHealthStatOwner&>(stat).SetValue(100.0f);
    injector.Bind<Stats::IDefenseMultiplierStatOwner>(&stat);
    injector.Bind<Stats::IMaxHealthMultiplierStatOwner>(&stat);
    injector.Bind<Stats::IMaxHealthStatOwner>(&stat);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    collisions = managers->AddComponent<DamageCollisionManager>();
    projectiles = managers->AddComponent<ProjectileManager>();
    enemies = managers->AddComponent<EnemyManager>();
    injector.Bind(collisions);
    injector.Bind(projectiles);
    injector.Inject(projectiles);

    // Inactive until the health controller and the register with its body are complete.
    Engine::GameObject* campObject = Engine::GameObject::Create("Camp", nullptr, false);
    auto* body = campObject->AddComponent<Engine::BoxCollider>();
    // One unit deep around the origin, so the face towards the enemies is at z = 0.5.
    body->SetSize({2.0f, 2.0f, 1.0f});
    camp = campObject->AddComponent<CampHealthController>();
    campObject->AddComponent<CollisionRegister>()->body = body;
    campObject->SetActive(true);
    // Injection follows activation here, but still comes before the first frame runs.
    injector.Inject(camp);
    injector.Inject(campObject->GetComponent<CollisionRegister>());
    injector.Bind(camp);

    Engine::Templates::Register("TestShot", [](Engine::GameObject& root) {
      auto* shot = root.AddComponent<Engine::SphereCollider>();
      shot->SetRadius(0.1f);
      shot->SetIsTrigger(true);
      auto* controller = root.AddComponent<ProjectileController>();
      controller->body = shot;
      // Nearly still, without a lifetime limit and with the ground far below, so the shots stay in
      // the active list and can be counted.
      controller->settings.speed = 0.01f;
      controller->settings.lifetime = 0.0f;
      controller->settings.groundLevel = -1000.0f;
    });
    kind.baseAttackPower = 10.0f;
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(Step);
  }
  // An enemy of kind whose template build adds what the case needs to its root.
  EnemyController& Enemy(const glm::vec3& at, Engine::Template::Builder extra) {
    // Registers the same name anew for each test, with that test's own builder.
    Engine::Templates::Register("TestEnemy", [extra](Engine::GameObject& root) {
      auto* body = root.AddComponent<Engine::Rigidbody>();
      body->SetUseGravity(false);
      auto* collider = root.AddComponent<Engine::SphereCollider>();
      collider->SetRadius(0.5f);
      root.AddComponent<EnemyController>();
      root.AddComponent<CollisionRegister>()->body = collider;
      // Runs last, so the extra behaviours can look up the rigidbody and the EnemyController
      // already on the root.
      extra(root);
    });
    kind.enemyTemplate = "TestEnemy";
    // The manager is given the address of kind, so changes to it belong before this call.
    EnemyController& enemy = enemies->Create({&kind});
    // Placed after creation, with no frame in between that could let the enemy act from another
    // position.
    enemy.GetTransform().SetPosition(at);
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Inject(enemy.GetGameObject().GetComponent<CollisionRegister>());
    // Not every enemy shoots, so this one is injected only where the builder added it.
    if (auto* shoot = enemy.GetGameObject().GetComponent<FlyShootBehavior>()) injector.Inject(shoot);
    return enemy;
  }
  static void Hit(EnemyController& enemy) { enemy.ApplyDamage(DamageInfo{nullptr, 1.0f}); }

  Stats::CampStat stat;
  DamageCollisionManager* collisions = nullptr;
  ProjectileManager* projectiles = nullptr;
  EnemyManager* enemies = nullptr;
  CampHealthController* camp = nullptr;
  EnemyData kind;
};

TEST_F(BehaviorTest, AWalkerFacesTheCampAndAHitFreezesItForItsCooldownWithoutLengthening) {
  EnemyController& walker = Enemy({0.0f, 0.0f, 20.0f}, [](Engine::GameObject& root) {
    auto* freeze = root.AddComponent<TimescaleBehavior>();
    freeze->enemyController = root.GetComponent<EnemyController>();
    // Two seconds are 100 frames, counted from the first hit.
    freeze->hitCooldownDuration = 2.0f;
    auto* walk = root.AddComponent<WalkForwardBehavior>();
    walk->rigidBody = root.GetComponent<Engine::Rigidbody>();
    walk->speed = 1.0f;
    walk->timescaleBehavior = freeze;
  });
  // One second at speed 1 takes the walker from z = 20 to 19.
  Frames(50);
  const float z = walker.GetTransform().Position().z;
  EXPECT_NEAR(z, 19.0f, 0.05f) << "walks towards negative z at its speed";
  Hit(walker);
  Frames(50);
  Hit(walker);
  // 50 + 45 = 95 frames since the first hit, just short of the end of the freeze.
  Frames(45);
  EXPECT_NEAR(walker.GetTransform().Position().z, z, 1e-3f) << "still frozen at 1.9 s";
  // 150 frames since the first hit: the freeze ended at 100 and the walker has had a second to
  // move about one unit. Had the second hit restarted it, the freeze would be ending only now and
  // the walker would not have moved.
  Frames(55);
  EXPECT_LT(walker.GetTransform().Position().z, z - 0.5f) << "the second hit did not lengthen the freeze";
}

TEST_F(BehaviorTest, AShooterFiresAtTheCampOnItsRhythmAndNotWhileFrozen) {
  EnemyController& flier = Enemy({0.0f, 0.0f, 10.0f}, [](Engine::GameObject& root) {
    auto* freeze = root.AddComponent<TimescaleBehavior>();
    freeze->enemyController = root.GetComponent<EnemyController>();
    // One second, so the 40 frames run after the hit all fall within the freeze.
    freeze->hitCooldownDuration = 1.0f;
    auto* shoot = root.AddComponent<FlyShootBehavior>();
    shoot->enemyController = root.GetComponent<EnemyController>();
    shoot->timescaleBehavior = freeze;
    shoot->delayBeforeMove = 0.0f;
    shoot->delayBeforeAttack = 0.0f;
    // Registered in SetUp, and this builder runs only when the enemy is created.
    shoot->projectile = &Engine::Templates::Get("TestShot");
  });
  // A delay of 0 still costs a frame: one shot every second frame.
  Frames(7);
  // Seven frames hold three pairs of frames, so three shots.
  ASSERT_EQ(projectiles->ActiveProjectiles().size(), 3u);
  const ProjectileController& shot = *projectiles->ActiveProjectiles()[0];
  EXPECT_EQ(shot.TeamData(), TeamData::Enemy);
  // The power comes from kind.baseAttackPower.
  EXPECT_EQ(shot.AttackPower(), 10.0f);
  EXPECT_EQ(shot.Owner(), &flier.GetTransform());
  // Cleared before the hit, so that a shot found afterwards can only have been fired while frozen.
  projectiles->ClearProjectiles();
  Hit(flier);
  Frames(40);
  EXPECT_TRUE(projectiles->ActiveProjectiles().empty()) << "frozen, it does not count down";
}

TEST_F(BehaviorTest, AKamikazeStrikesTheCampOnceAndIsBackInItsPoolInThatFrame) {
  // With its radius of 0.5 the enemy reaches down to z = 0.7, which leaves 0.2 to the camp's face
  // at 0.5: it starts clear of the camp and has to close in first.
  Enemy({0.0f, 0.0f, 1.2f}, [](Engine::GameObject& root) {
    root.AddComponent<KamikazeBehavior>()->enemyController = root.GetComponent<EnemyController>();
  });
  int hits = 0;
  camp->OnDamaged().Subscribe([&] {
    ++hits;
    // Checked inside the callback, at the moment of the damage: the enemy must still be counted
    // then and is recycled only afterwards.
    EXPECT_EQ(enemies->EnemyCount(), 1) << "the camp takes the hit first";
  });
  // More frames than a single strike needs, so a second one would show in hits.
  Frames(10);
  EXPECT_EQ(hits, 1);
  // 100 health less one strike of 10, with the camp's defense multiplier left alone.
  EXPECT_FLOAT_EQ(camp->Hp(), 90.0f);
  EXPECT_EQ(enemies->EnemyCount(), 0);
}

} // namespace
