/*
 * Checks what happens when the hero stands in the defend zone at different points of the wave
 * cycle. During the warning the zone can force the wave to start, and while a wave runs it
 * switches the game to Protect mode; at other times it changes nothing. Tests move the cycle on by
 * running frames and call the trigger by hand, so no physics contact is needed.
 */
#include "tests/gameplay/waves/WaveFixture.h"

namespace {

using Gameplay::DefendAreaController;
using Gameplay::GameMode;
using WaveTests::WaveTest;

// The mode fixture's zone, ready, with a pulse to play; Stay() is a physics step with the hero
// inside.
class DefendZoneTest : public WaveTest {
protected:
  void SetUp() override {
    WaveTest::SetUp();
    pulse = defendZone->GetGameObject().AddComponent<Engine::Animator>();
    for (auto clip : {DefendAreaController::PulseClip, DefendAreaController::IdleClip})
      pulse->AddClip(Engine::AnimationClip(std::string(clip), clip == DefendAreaController::PulseClip));
    defendZone->pulseAnimation = pulse;
    Injector().Inject(defendZone);
    visitor = Engine::GameObject::Create("Hero")->AddComponent<Engine::BoxCollider>();
  }
  void Stay() { defendZone->OnTriggerStay(*visitor); }

  Engine::Animator* pulse = nullptr;
  Engine::BoxCollider* visitor = nullptr;
};

TEST_F(DefendZoneTest, OutsideWavesAndWarningsTheZoneDoesNothing) {
  Stay();
  waves->Run();
  // Five seconds is still short of the warning, which covers seconds 7 to 10 of the interval.
  Seconds(5.0f);
  Stay();
  Frames(1);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
  EXPECT_FALSE(waves->WaveInProgress());
}

TEST_F(DefendZoneTest, DuringTheWarningTheZoneStartsTheWaveAndTakesTheTurret) {
  waves->Run();
  Seconds(8.0f);
  Stay();
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Protect);
  EXPECT_TRUE(waves->WaveInProgress());
  EXPECT_EQ(enemies->EnemyCount(), 1) << "without the start delay";
  EXPECT_TRUE(pulse->IsPlaying(DefendAreaController::PulseClip));

  // Long enough for all three enemies, which come at 0, 0.5 and 1 s, so killing them really ends
  // the wave.
  Seconds(2.0f);
  KillAll();
  Frames(1);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
  EXPECT_FALSE(pulse->IsPlaying(DefendAreaController::PulseClip));
}

TEST_F(DefendZoneTest, WithoutForcedWavesTheWarningWaitsAndTheWaveTakesTheTurret) {
  config.forceWaveEnabled = false;
  waves->Run();
  Seconds(8.0f);
  Stay();
  Frames(1);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
  EXPECT_FALSE(waves->WaveInProgress());

  // About 10.1 s have now passed: the interval is over, but the 2 s start delay is not.
  Seconds(2.1f);
  ASSERT_TRUE(waves->WaveInProgress());
  EXPECT_EQ(enemies->EnemyCount(), 0) << "still in the start delay";
  Stay();
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Protect);
}

TEST_F(DefendZoneTest, TheZoneLetsGoOfTheWaveManagerThatEndsFirst) {
  waves->Run();
  waves->ForceStartWave();
  // The manager goes first, during a wave, so both the next trigger step and the zone's own end
  // have to manage without it.
  Engine::GameObject::Destroy(&waves->GetGameObject());
  Frames(1);
  Stay();
  Engine::GameObject::Destroy(&defendZone->GetGameObject());
  Frames(1);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
}

} // namespace
