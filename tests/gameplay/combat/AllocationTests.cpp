#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/AutoInjector.h"
#include "gameplay/combat/CollisionRegister.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "tests/gameplay/combat/ProjectileFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using CombatTests::ProjectileTest;
using CombatTests::TestUnit;

// A weapon emptying and reloading its magazine into a row of enemies: projectiles launch,
// hit, run out of lifetime and go back to the pool every few frames.
TEST_F(ProjectileTest, SteadyFightingFramesAllocateNothing) {
  projectile = {12.0f, 0.6f, -100.0f, 0.0f};
  weaponSettings = {16.0f, 12, 0.25f};
  Gameplay::WeaponController& weapon = Weapon(3);
  std::vector<TestUnit*> enemies;
  for (float y : {0.0f, 1.0f}) {
    TestUnit& enemy = Unit("Enemy", {4.0f, y, 0.0f}, 0.4f);
    enemy.hp = 1e9f;
    enemy.damage.reserve(10000);
    enemies.push_back(&enemy);
  }
  Frames(300);
  ASSERT_GT(enemies[0]->damage.size(), 10u);
  ASSERT_GT(weapon.CurrentBulletCount(), -3);

  const size_t hitsBefore = enemies[0]->damage.size() + enemies[1]->damage.size();
  TestSupport::AllocationCounter counter;
  Frames(300);
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GT(enemies[0]->damage.size() + enemies[1]->damage.size(), hitsBefore + 50);
}

// Spends itself on its first hit, as a kamikaze does.
class DiesOnTouch final : public Engine::Component {
public:
  void Awake() override {
    auto* enemy = GetGameObject().GetComponent<Gameplay::EnemyController>();
    enemy->OnAttack.Subscribe([enemy] { enemy->ApplyDamage({&enemy->GetTransform(), enemy->Hp()}); });
  }
};

// A wave in miniature: enemies on kinematic capsules come out of their pool in front of a
// three-muzzle weapon, are shot dead and go back, while others reach the camp, strike it and
// die of it.
class WaveAllocationTest : public ProjectileTest {
protected:
  static constexpr int PrewarmedEnemies = 24;

  void SetUp() override {
    ProjectileTest::SetUp();
    Engine::Templates::Register("TestWalker", [](Engine::GameObject& root) {
      root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
      auto* body = root.AddComponent<Engine::CapsuleCollider>();
      body->SetRadius(0.4f);
      body->SetHeight(1.2f);
      root.AddComponent<Gameplay::EnemyController>();
      root.AddComponent<DiesOnTouch>();
      auto* reg = root.AddComponent<Gameplay::CollisionRegister>();
      reg->body = body;
      root.AddComponent<Kiv::Injection::AutoInjector>()->Add(reg);
    });
    kind.enemyTemplate = "TestWalker";
    kind.baseHp = 5.0f;
    Engine::GameObject* go = Engine::GameObject::Create("EnemyManager", nullptr, false);
    enemies = go->AddComponent<Gameplay::EnemyManager>();
    enemies->prewarmKinds = {&kind};
    enemies->prewarmPerKind = PrewarmedEnemies;
    go->SetActive(true);
    camp = &Unit("Camp", {1.0f, 0.0f, 0.0f}, 0.5f);
    camp->team = Gameplay::TeamData::Player;
    camp->hp = 1e9f;
    camp->damage.reserve(10000);
  }

  // One frame: a new enemy every tenth, each live one a step nearer the camp.
  void Frame() {
    if (_frame++ % 10 == 0) {
      Gameplay::EnemyController& enemy = enemies->Create({&kind});
      enemy.GetTransform().SetPosition({8.0f, float(_frame / 10 % 3) * 0.5f, 0.0f});
      ++created;
    }
    for (Gameplay::EnemyController* enemy : enemies->ActiveEnemies()) {
      auto* body = enemy->GetGameObject().GetComponent<Engine::Rigidbody>();
      body->MovePosition(enemy->GetTransform().Position() - glm::vec3(0.05f, 0.0f, 0.0f));
    }
    Frames(1);
  }

  Gameplay::EnemyData kind;
  Gameplay::EnemyManager* enemies = nullptr;
  TestUnit* camp = nullptr;
  int created = 0;

private:
  int _frame = 0;
};

TEST_F(WaveAllocationTest, WarmWaveFramesAllocateNothing) {
  projectile = {12.0f, 0.6f, -100.0f, 0.0f};
  weaponSettings = {4.0f, 12, 1.0f};
  Weapon(3);
  for (int i = 0; i < 300; ++i) Frame();
  const int createdBefore = created;
  const size_t campHitsBefore = camp->damage.size();
  const size_t liveBefore = enemies->ActiveEnemies().size();

  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_EQ(created - createdBefore, 30);
  // Enemies died and went back to the pool, and some reached the camp.
  EXPECT_LT(enemies->ActiveEnemies().size(), liveBefore + 30);
  EXPECT_GT(camp->damage.size(), campHitsBefore);
}

} // namespace
