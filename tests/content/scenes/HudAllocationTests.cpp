#include "content/config/ConfigAssets.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/stats/IStatOwner.h"
#include "gameplay/waves/WaveManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using TestSupport::HeadlessGame;

// The gameplay scene with the whole HUD open and busy while digging: the wave timer running
// down into the warning and the wave, its signs pointing the way, the carried count changing
// as ore is grabbed and delivered, the camp struck (its bar and the red flash) and the wave's
// enemies hit (their bars and the hit marks) until they fall.
class HudAllocationTest : public ::testing::Test {
protected:
  void SetUp() override {
    HeadlessGame::Load("GameplayScene");
    HeadlessGame::Frames(240);
    ASSERT_TRUE(TestSupport::ConfirmBriefing());
    auto& injector = HeadlessGame::Injector();
    injector.Get<Gameplay::Stats::IMaxHealthStatOwner>()->SetValue(1e6f);
    camp = injector.Get<Gameplay::CampHealthController>();
    enemies = injector.Get<Gameplay::EnemyManager>();
    carry = injector.Get<Gameplay::HeroPickUpController>();
    pickUps = injector.Get<Gameplay::PickUpManager>();
    hero = injector.Get<Gameplay::HeroController>();
    waves = injector.Get<Gameplay::WaveManager>();
    ASSERT_TRUE(camp && enemies && carry && pickUps && hero && waves);
    ore = &Content::ConfigAssets().Get<Gameplay::PickUpData>("CopperOre");
    waves->Run();
  }

  void Frame() {
    if (frame % 90 == 0) {
      const glm::vec3 at = hero->GetTransform().Position();
      pickUps->Create(*ore, {int(std::round(at.x)), int(std::round(at.y))}, 2);
    }
    if (frame % 90 == 60) carry->AcquireAll();
    if (frame % 40 == 0) camp->ApplyDamage(Gameplay::DamageInfo{nullptr, 1.0f});
    if (frame % 7 == 0 && enemies->EnemyCount() > 0)
      enemies->ActiveEnemies()[size_t(frame) % enemies->ActiveEnemies().size()]->ApplyDamage(
          Gameplay::DamageInfo{nullptr, 1.0f});
    ++frame;
    HeadlessGame::Frame();
  }

  HeadlessGame game{"hud-alloc", 7};
  Gameplay::CampHealthController* camp = nullptr;
  Gameplay::EnemyManager* enemies = nullptr;
  Gameplay::HeroPickUpController* carry = nullptr;
  Gameplay::PickUpManager* pickUps = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Gameplay::WaveManager* waves = nullptr;
  const Gameplay::PickUpData* ore = nullptr;
  int frame = 0;
};

TEST_F(HudAllocationTest, WarmFramesWithTheWholeHudBusyAllocateNothing) {
  // Through a whole cycle first: an interval, its warning and a wave.
  for (int i = 0; i < 90 * 60 && waves->WaveCompleteCount() == 0; ++i) Frame();
  ASSERT_EQ(waves->WaveCompleteCount(), 1);
  int grabs = 0, kills = 0;
  carry->OnGrab.Subscribe([&grabs] { ++grabs; });
  enemies->OnDestroyed.Subscribe([&kills](Gameplay::EnemyController&) { ++kills; });
  // Into the next warning and its wave.
  for (int i = 0; i < 50 * 60; ++i) Frame();

  TestSupport::AllocationCounter counter;
  bool warned = false, waved = false;
  for (int i = 0; i < 25 * 60; ++i) {
    Frame();
    warned |= waves->IsWarning();
    waved |= waves->WaveInProgress();
  }
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_TRUE(warned && waved) << "the counted frames hold a warning and a wave";
  EXPECT_GT(grabs, 0);
  EXPECT_GT(kills, 0) << "enemies were shot down";
}

} // namespace
