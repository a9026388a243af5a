/*
 * Drives EnemyManager through an enemy's life: creation from a kind and a request, the
 * announcement to listeners, return to the pool on death, and placement in a spawn area. The
 * fixture registers enemy templates, builds two overlapping areas and injects the manager with
 * them. Tests then call manager->Create with the shared kind and read back health, attack,
 * position and the manager's own count. Templates and areas point at fixture members, so the
 * runtime objects must not be used once the fixture is gone.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "frame/InjectionContainer.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/SpawnBehavior.h"
#include "gameplay/waves/SpawnAreaController.h"
#include "gameplay/waves/SpawnAreaManager.h"
#include "gameplay/waves/SpawnAreaType.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using Gameplay::EnemyController;
using Gameplay::EnemyCreateInfo;

class EnemyManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Templates::Register("TestEnemy", [](Engine::GameObject& root) { root.AddComponent<EnemyController>(); });
    // The builder captures this and stores the address of sky. Areas are matched by that address,
    // so the enemy and the areas have to share the one object.
    Engine::Templates::Register("TestSpawningEnemy", [this](Engine::GameObject& root) {
      root.AddComponent<EnemyController>();
      root.AddComponent<Gameplay::SpawnBehavior>()->SpawnAreaType = &sky;
    });
    kind.enemyTemplate = "TestEnemy";
    kind.baseHp = 12.0f;
    kind.baseAttackPower = 4.0f;
    // Created inactive so that the area list is filled and both components are in place before
    // SetActive switches them on.
    Engine::GameObject* go = Engine::GameObject::Create("Managers", nullptr, false);
    auto* areas = go->AddComponent<Gameplay::SpawnAreaManager>();
    // Both areas have the same centre, size and type, so the expected bounds hold whichever one is
    // picked.
    areas->spawnAreas = {Area({0, 20, 0}), Area({0, 20, 0})};
    manager = go->AddComponent<Gameplay::EnemyManager>();
    go->SetActive(true);
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    // The areas are bound first, because injecting the manager can only supply what the container
    // already knows.
    injector.Bind(areas);
    injector.Inject(manager);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  Gameplay::SpawnAreaController* Area(const glm::vec3& centre) {
    Engine::GameObject* go = Engine::GameObject::Create("SkyArea");
    go->GetTransform().SetPosition(centre);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize({4.0f, 2.0f, 1.0f});
    box->SetIsTrigger(true);
    auto* area = go->AddComponent<Gameplay::SpawnAreaController>();
    area->areaCollider = box;
    area->SpawnAreaType = &sky;
    return area;
  }
  // 1000 damage is far above the health of the enemies killed here (12 and 5), so one hit is
  // enough.
  static void Kill(EnemyController& enemy) { enemy.ApplyDamage(Gameplay::DamageInfo{nullptr, 1000.0f}); }

  Gameplay::SpawnAreaType sky{"Sky"};
  Gameplay::EnemyData kind;
  Gameplay::EnemyManager* manager = nullptr;
};

TEST_F(EnemyManagerTest, AnEnemyTakesTheKindsHealthAndAttackUnlessTheRequestGivesItsOwn) {
  EnemyController& plain = manager->Create({&kind});
  EXPECT_EQ(plain.Hp(), 12.0f);
  EXPECT_EQ(plain.MaxHp(), 12.0f);
  EXPECT_EQ(plain.AttackPower(), 4.0f);
  Engine::Transform& target = Engine::GameObject::Create("Target")->GetTransform();
  // Health is replaced outright, 30 instead of 12, while the last value scales the kind's attack:
  // 4 * 2.5 = 10.
  EnemyController& strong = manager->Create({&kind, &target, 30.0f, 2.5f});
  EXPECT_EQ(strong.Hp(), 30.0f);
  EXPECT_EQ(strong.AttackPower(), 10.0f);
  EXPECT_EQ(strong.Target(), &target);
  EXPECT_EQ(manager->EnemyCount(), 2);
  ASSERT_EQ(manager->ActiveEnemies().size(), 2u);
  EXPECT_EQ(manager->ActiveEnemies()[0], &plain);
}

TEST_F(EnemyManagerTest, AListenerThatAttachesOnCreatedSeesTheEnemyInitialised) {
  std::string seen;
  // The health listener is attached from inside OnCreated. It can only hear the event if the
  // manager raises OnCreated before it initialises health, and a second initialisation would make
  // the text "1212".
  manager->OnCreated.Subscribe([&](EnemyController& enemy, const Gameplay::EnemyData& data) {
    EXPECT_EQ(&data, &kind);
    enemy.OnHpInitialized().Subscribe([&seen, &enemy] { seen += std::to_string(int(enemy.Hp())); });
  });
  manager->Create({&kind});
  EXPECT_EQ(seen, "12");
}

TEST_F(EnemyManagerTest, ADeadEnemyGoesBackToItsPoolAtOnceAndComesBackWithFreshHealth) {
  EnemyController& enemy = manager->Create({&kind});
  std::string events;
  enemy.OnBeforeDead().Subscribe([&] { events += "before "; });
  enemy.onDeadEvent.Subscribe([&] { events += "effects "; });
  enemy.OnDead().Subscribe([&] { events += "dead "; });
  // The count is checked inside the callback: the enemy must already be off the manager's list
  // when its removal is announced.
  manager->OnDestroyed.Subscribe([&](EnemyController& gone) {
    events += "destroyed ";
    EXPECT_EQ(&gone, &enemy);
    EXPECT_EQ(manager->EnemyCount(), 0);
  });
  Kill(enemy);
  EXPECT_EQ(enemy.Hp(), 0.0f);
  EXPECT_EQ(events, "before effects destroyed dead ");
  EXPECT_FALSE(enemy.GetGameObject().ActiveSelf());
  EXPECT_EQ(manager->EnemyCount(), 0);

  // A new request after the death must reuse the pooled object, switch it on again and give it the
  // requested 5 health instead of the 0 it died with.
  EnemyController& again = manager->Create({&kind, nullptr, 5.0f});
  EXPECT_EQ(&again, &enemy);
  EXPECT_TRUE(again.GetGameObject().ActiveSelf());
  EXPECT_EQ(again.Hp(), 5.0f);
  events.clear();
  Kill(again);
  // The last two words swap places compared with the first death. The listeners attached to the
  // enemy survive pooling, and on the reused enemy the test's OnDead listener runs before the
  // give-back. One "destroyed" shows that reuse did not leave a second give-back behind.
  EXPECT_EQ(events, "before effects dead destroyed ") << "one death, one give-back";
}

TEST_F(EnemyManagerTest, AnEnemyThatSpawnsAppearsInsideAnAreaOfItsType) {
  kind.enemyTemplate = "TestSpawningEnemy";
  // Twenty placements test the bounds repeatedly, and the enemies stay alive to make up the count
  // of 20 checked at the end.
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 p = manager->Create({&kind}).GetTransform().Position();
    // The box is 4 by 2 by 1 around (0, 20, 0), so the limits are half of each side from the
    // centre: x within 2, y from 19 to 21, z within 0.5.
    EXPECT_TRUE(p.x >= -2.0f && p.x <= 2.0f && p.y >= 19.0f && p.y <= 21.0f && p.z >= -0.5f && p.z <= 0.5f)
        << p.x << " " << p.y << " " << p.z;
  }
  // Both areas carry sky, so a spawner asking for ground matches neither and Create has to throw.
  Gameplay::SpawnAreaType ground{"Ground"};
  Gameplay::EnemyData groundKind = kind;
  groundKind.enemyTemplate = "TestGroundEnemy";
  Engine::Templates::Register("TestGroundEnemy", [&ground](Engine::GameObject& root) {
    root.AddComponent<EnemyController>();
    root.AddComponent<Gameplay::SpawnBehavior>()->SpawnAreaType = &ground;
  });
  EXPECT_THROW(manager->Create({&groundKind}), std::out_of_range);
  EXPECT_EQ(manager->EnemyCount(), 20) << "the enemy that found no place is not in play";
}

} // namespace
