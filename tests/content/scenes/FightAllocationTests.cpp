#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/feedback/CameraShakeManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TestSupport::HeadlessGame;

// The gameplay scene in Protect mode during a fight: enemies of every kind keep coming out of
// their pools into their spawn areas while the manned turret fires and aimed shots fly at them;
// shot enemies die and go back, the rest strike a camp too sturdy to fall.
class FightTest : public ::testing::Test {
protected:
  static constexpr int MostEnemies = 24;

  void SetUp() override {
    HeadlessGame::Load("GameplayScene");
    TestSupport::PlayPastBriefing();
    auto& injector = HeadlessGame::Injector();
    injector.Get<Gameplay::Stats::IMaxHealthStatOwner>()->SetValue(1e6f);
    enemies = injector.Get<Gameplay::EnemyManager>();
    projectiles = injector.Get<Gameplay::ProjectileManager>();
    auto* camp = injector.Get<Gameplay::CampHealthController>();
    ASSERT_TRUE(enemies && projectiles && camp);
    // The camera a hit on the camp shakes, as the game's mode switch names it.
    Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(
        injector.Get<Engine::VirtualCamera>(Gameplay::InjectConstant::MainCamera));
    camp->OnDamaged().Subscribe([this] { ++campHits; });
    enemies->OnDestroyed.Subscribe([this](Gameplay::EnemyController&) { ++deaths; });
    kinds = Content::ConfigAssets().All<Gameplay::EnemyData>();
    shot.Template = &Engine::Templates::Get(Content::CombatTemplateNames::TurretProjectile);
    shot.Origin = Content::CampLayout::Turret;
    shot.AttackPower = 3.0f;
    shot.TeamData = Gameplay::TeamData::Player;
    // The turret manned, with a finger held, so its own volleys fly too.
    injector.Get<Gameplay::GameModeManager>()->Change(Gameplay::GameMode::Protect);
    turret = &injector.Get<Gameplay::ShootController>()->GetTransform();
    HeadlessGame::Frames(120);
    Engine::Input::InjectPointerDown(0, {640, 360});
  }
  void TearDown() override { Engine::Input::InjectPointerUp(0, {640, 360}); }

  // A new enemy every 20 frames while fewer than MostEnemies live, and a shot every third
  // frame at the next live one.
  void Frame() {
    if (frame % 20 == 0 && enemies->EnemyCount() < MostEnemies) {
      enemies->Create({kinds[size_t(spawned) % kinds.size()]});
      ++spawned;
    }
    const auto live = enemies->ActiveEnemies();
    if (frame % 3 == 0 && !live.empty()) {
      const Engine::Transform& target = live[size_t(frame / 3) % live.size()]->GetTransform();
      shot.Direction = glm::normalize(target.Position() - shot.Origin);
      projectiles->Create(shot);
    }
    ++frame;
    HeadlessGame::Frame();
    for (const Gameplay::ProjectileController* p : projectiles->ActiveProjectiles())
      turretShots += p->Owner() == turret ? 1 : 0;
  }

  HeadlessGame game{"fight", 5};
  Gameplay::EnemyManager* enemies = nullptr;
  Gameplay::ProjectileManager* projectiles = nullptr;
  std::vector<const Gameplay::EnemyData*> kinds;
  Gameplay::ProjectileInfo shot;
  int frame = 0;
  int spawned = 0;
  int deaths = 0;
  int campHits = 0;
  const Engine::Transform* turret = nullptr;
  int turretShots = 0; // frames times turret shots in flight
};

TEST_F(FightTest, WarmFightFramesAllocateNothing) {
  for (int i = 0; i < 1200; ++i) Frame();
  const int spawnedBefore = spawned, deathsBefore = deaths, hitsBefore = campHits, shotsBefore = turretShots;

  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GT(spawned, spawnedBefore + 10);
  EXPECT_GT(deaths, deathsBefore + 10);
  EXPECT_GT(campHits, hitsBefore);
  EXPECT_GT(turretShots, shotsBefore) << "the turret fired";
}

} // namespace
