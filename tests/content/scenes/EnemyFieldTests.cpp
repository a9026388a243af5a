#include "content/config/ConfigAssets.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyHealthBarManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/feedback/CameraShakeManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Gameplay::EnemyController;

// The real gameplay scene with a sturdy camp, so every hit shows and none ends the run.
class EnemyFieldTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestSupport::HeadlessGame::Load("GameplayScene");
    ASSERT_TRUE(TestSupport::PlayPastBriefing());
    auto& injector = TestSupport::HeadlessGame::Injector();
    injector.Get<Gameplay::Stats::IMaxHealthStatOwner>()->SetValue(1e6f);
    enemies = injector.Get<Gameplay::EnemyManager>();
    camp = injector.Get<Gameplay::CampHealthController>();
    projectiles = injector.Get<Gameplay::ProjectileManager>();
    ASSERT_TRUE(enemies && camp && projectiles);
    camp->OnDamaged().Subscribe([this] { ++campHits; });
    // The camera a hit shakes, as the game's mode switch names it.
    Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(
        injector.Get<Engine::VirtualCamera>(Gameplay::InjectConstant::MainCamera));
  }

  static const Gameplay::EnemyData& Kind(const char* name) {
    return Content::ConfigAssets().Get<Gameplay::EnemyData>(name);
  }
  // Frames until the camp is hit or seconds of game time pass; the seconds it took, and
  // whether a projectile of shooter flew meanwhile.
  float UntilCampHit(float seconds, const EnemyController& shooter, bool& fired) {
    const int before = campHits;
    float t = 0.0f;
    while (campHits == before && t < seconds) {
      TestSupport::HeadlessGame::Frame();
      t += TestSupport::HeadlessGame::FrameSeconds;
      for (const Gameplay::ProjectileController* p : projectiles->ActiveProjectiles())
        fired |= p->Owner() == &shooter.GetTransform();
    }
    return t;
  }
  // Clears the field: every enemy dies and every shot in flight stops.
  void KillAll() {
    while (enemies->EnemyCount() > 0) enemies->ActiveEnemies().back()->ApplyDamage(Gameplay::DamageInfo{nullptr, 1e9f});
    projectiles->ClearProjectiles();
  }

  TestSupport::HeadlessGame game{"enemy-field", 3};
  Gameplay::EnemyManager* enemies = nullptr;
  Gameplay::CampHealthController* camp = nullptr;
  Gameplay::ProjectileManager* projectiles = nullptr;
  int campHits = 0;
};

TEST_F(EnemyFieldTest, EveryKindComesFromItsSpawnAreaAndHurtsTheCamp) {
  struct Case {
    const char* Kind;
    bool Shoots; // its hit comes from a projectile it fired
    bool DiesOfItsHit;
  };
  for (const Case& c : {Case{"Walker", false, false}, Case{"Flier", true, false}, Case{"Faller", false, false},
                        Case{"Kamikaze", false, true}}) {
    const float hpBefore = camp->Hp();
    EnemyController& enemy = enemies->Create({&Kind(c.Kind)});
    const glm::vec3 start = enemy.GetTransform().Position();
    EXPECT_GT(glm::length(start - camp->GetTransform().Position()), 15.0f) << c.Kind << " starts far from the camp";
    bool fired = false;
    const float took = UntilCampHit(60.0f, enemy, fired);
    EXPECT_LT(took, 60.0f) << c.Kind << " never hurt the camp";
    EXPECT_NEAR(hpBefore - camp->Hp(), Kind(c.Kind).BaseAttackPower(), 1e-2f) << c.Kind;
    EXPECT_EQ(fired, c.Shoots) << c.Kind;
    EXPECT_EQ(enemies->EnemyCount(), c.DiesOfItsHit ? 0 : 1) << c.Kind;
    KillAll();
    TestSupport::HeadlessGame::Frames(2);
  }
}

// The player's shots find enemies on the battlefield: a walker shot dead takes its bar with it.
TEST_F(EnemyFieldTest, AWalkerShotDeadLeavesTheFieldWithItsBar) {
  auto* bars = Engine::SceneManager::FindObjectOfType<Gameplay::EnemyHealthBarManager>();
  ASSERT_NE(bars, nullptr);
  EnemyController& walker = enemies->Create({&Kind("Walker")});
  EXPECT_EQ(bars->BarCount(), 1u);
  Gameplay::ProjectileInfo shot;
  shot.Template = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
  shot.AttackPower = 1.0f;
  shot.TeamData = Gameplay::TeamData::Player;
  for (int frame = 0; frame < 600 && enemies->EnemyCount() > 0; ++frame) {
    if (frame % 10 == 0) {
      shot.Origin = walker.GetTransform().Position() + glm::vec3(0.0f, 0.0f, -8.0f);
      shot.Direction = {0.0f, 0.0f, 1.0f};
      projectiles->Create(shot);
    }
    TestSupport::HeadlessGame::Frame();
  }
  EXPECT_EQ(enemies->EnemyCount(), 0);
  EXPECT_EQ(bars->BarCount(), 0u);
  EXPECT_EQ(campHits, 0);
}

// A wave of every kind, once the pools have served waves like it, makes nothing on the heap:
// enemies, their bars, shots, effects and sound emitters all come back from their pools.
TEST_F(EnemyFieldTest, AWarmWaveAllocatesNothing) {
  const std::vector<const Gameplay::EnemyData*> kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
  const auto wave = [this, &kinds] {
    for (const Gameplay::EnemyData* kind : kinds)
      for (int i = 0; i < 3; ++i) enemies->Create({kind});
    TestSupport::HeadlessGame::Frames(600);
    KillAll();
    TestSupport::HeadlessGame::Frames(120);
  };
  wave();
  wave();
  const int hitsBefore = campHits;
  TestSupport::AllocationCounter counter;
  wave();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GT(campHits, hitsBefore) << "the wave fought";
}

} // namespace
