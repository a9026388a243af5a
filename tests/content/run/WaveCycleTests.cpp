#include "content/run/CampLayout.h"
#include "content/run/MusicLoop.h"
#include "content/run/WaveSounds.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/audio/AudioController.h"
#include "lib/audio/AudioData.h"
#include "lib/audio/AudioManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>

namespace {

using Gameplay::GameMode;
using Kiv::Audio::Core::AudioManager;

// The shipped run: the first wave is announced with a call and a pulsing pad, the hero on the
// pad takes the turret and starts it at once, the wave music lasts until the wave is cleared, and
// the run goes back to digging with its calm music.
class WaveCycleTest : public ::testing::Test {
protected:
  static bool Playing(const Kiv::Audio::AudioData& sound) {
    for (Kiv::Audio::Core::AudioController* emitter : AudioManager::Instance().Pool().Unpooled())
      if (emitter->Source().IsPlaying() && emitter->Source().Clip() == sound.Clips()[0]) return true;
    return false;
  }

  TestSupport::HeadlessGame game{"wave-cycle", 3};
};

TEST_F(WaveCycleTest, TheHeroOnTheDefendPadMeetsTheAnnouncedWaveAtTheTurret) {
  game.Load("GameplayScene");
  auto* waves = game.Injector().Get<Gameplay::WaveManager>();
  auto* modes = game.Injector().Get<Gameplay::GameModeManager>();
  auto* enemies = game.Injector().Get<Gameplay::EnemyManager>();
  auto* hero = game.Injector().Get<Gameplay::HeroController>();
  auto* zone = game.Injector().Get<Gameplay::DefendAreaController>();
  ASSERT_TRUE(waves && modes && enemies && hero && zone);
  Engine::Animator& pad = *zone->pulseAnimation;
  // The waves start as the player confirms the objective's briefing.
  ASSERT_TRUE(TestSupport::PlayPastBriefing());

  for (int frame = 0; frame < 120 * 60 && !waves->IsWarning(); ++frame) game.Frame();
  ASSERT_TRUE(waves->IsWarning());
  EXPECT_FALSE(waves->WaveInProgress());
  EXPECT_EQ(modes->CurrentGameMode(), GameMode::Dig);
  game.Frames(2);
  EXPECT_TRUE(Playing(Content::WaveWarningSound()));
  EXPECT_TRUE(pad.IsPlaying(Gameplay::DefendAreaController::PulseClip));

  // Onto the raised deck.
  hero->Teleport(Content::CampLayout::DefendZone + glm::vec3(0.0f, 2.0f, 0.0f));
  game.Frames(5);
  EXPECT_EQ(modes->CurrentGameMode(), GameMode::Protect);
  ASSERT_TRUE(waves->WaveInProgress());
  EXPECT_GE(enemies->EnemyCount(), 1) << "a forced wave spawns at once";
  game.Frames(150);
  EXPECT_TRUE(Playing(Content::WaveMusic()));
  EXPECT_EQ(AudioManager::Instance().LoopedCount(Content::RunMusic()), 0u);

  for (int frame = 0; frame < 120 * 60 && waves->WaveCompleteCount() == 0; ++frame) {
    while (enemies->EnemyCount() > 0)
      enemies->ActiveEnemies().front()->ApplyDamage(Gameplay::DamageInfo{nullptr, 1.0e6f});
    game.Frame();
  }
  EXPECT_EQ(waves->WaveCompleteCount(), 1);
  game.Frames(2);
  EXPECT_EQ(modes->CurrentGameMode(), GameMode::Dig);
  EXPECT_FALSE(pad.IsPlaying(Gameplay::DefendAreaController::PulseClip));
  EXPECT_EQ(AudioManager::Instance().LoopedCount(Content::RunMusic()), 1u);
  EXPECT_EQ(AudioManager::Instance().LoopedCount(Content::WaveMusic()), 0u);
}

} // namespace
