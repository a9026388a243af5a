/*
 * Checks the wave cycle from countdown and warning through spawning to the end of a wave and the
 * next countdown. Nothing moves until Run is called; after that the tests step time frame by
 * frame, kill enemies by hand and compare enemy counts, flags and game mode at chosen moments.
 * Those moments follow from the fixture's tuning, so a change there shifts the numbers here.
 */
#include "tests/gameplay/waves/WaveFixture.h"

namespace {

using Gameplay::GameMode;
using WaveTests::WaveTest;

// A wave spawns the whole enemies of the curve at its count of completed waves; below one it
// spawns none and ends at once.
TEST_F(WaveTest, WavesGrowAlongTheCurveCountingWholeEnemies) {
  struct Case {
    Kiv::Data::IncrementalProgressionData Curve;
    std::vector<int> PerWave;
  };
  // Fractions are dropped, not rounded: 3 × 1.5^k gives 3, 4.5, 6.75, 10.125 and so 3, 4, 6, 10
  // enemies. The second curve gives 0.5, 1, 2, 4, and its first wave is empty.
  const Case cases[] = {
      {{3.0f, 1.5f}, {3, 4, 6, 10}},
      {{0.5f, 2.0f}, {0, 1, 2, 4}},
  };
  config.waveInterval = 1.0f;
  config.waveStartDelay = 0;
  for (const Case& c : cases) {
    config.enemyCount = c.Curve;
    Engine::LogCapture log;
    Engine::GameObject* go = Engine::GameObject::Create("Waves");
    // Replaces the fixture's manager, which was never run and stays idle. The creation callback
    // reads this same pointer, so enemies are counted under the new manager's waves.
    waves = go->AddComponent<Gameplay::WaveManager>();
    Injector().Inject(waves);
    created.clear();
    waves->Run();
    ClearWaves(4);
    EXPECT_EQ(CreatedPerWave(4), c.PerWave) << c.Curve.BaseValue;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Start wave 3"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Wave 3 complete"));
    // Ends this cycle before the next case, or both managers would spawn into the same record.
    Engine::GameObject::Destroy(go);
  }
}

TEST_F(WaveTest, AWaveWithTooFewEnemiesEndsAtItsFirstCheck) {
  config.enemyCount = {0.5f, 1.0f};
  waves->Run();
  waves->ForceStartWave();
  EXPECT_TRUE(waves->WaveInProgress());
  // Even an empty wave counts as running until the next frame checks it.
  Frames(1);
  EXPECT_FALSE(waves->WaveInProgress());
  EXPECT_EQ(waves->WaveCompleteCount(), 1);
}

// The first spawn comes at once and the next ones the wave's pause apart; the wave ends only
// once every enemy is dead, and the next interval starts then.
TEST_F(WaveTest, EnemiesComeOneByOneAndTheWaveEndsWhenTheLastOneDies) {
  waves->Run();
  Seconds(10.0f + 2.0f);
  EXPECT_EQ(enemies->EnemyCount(), 1);
  Seconds(0.5f);
  EXPECT_EQ(enemies->EnemyCount(), 2);
  Seconds(0.5f);
  EXPECT_EQ(enemies->EnemyCount(), 3);
  Seconds(5.0f);
  EXPECT_EQ(enemies->EnemyCount(), 3) << "the third is the last of a first wave";
  EXPECT_EQ(enemies->ActiveEnemies().front()->Hp(), 10.0f);
  KillAll();
  Frames(1);
  EXPECT_FALSE(waves->WaveInProgress());
  EXPECT_EQ(waves->WaveCompleteCount(), 1);
  EXPECT_NEAR(waves->WaveCompleteTime(), Engine::Time::TimeSinceStart(), 0.02);
}

TEST_F(WaveTest, EnemiesTakeTheRunsMultipliers) {
  // Walker starts from 10 Hp and 4 attack power, so the enemy should have 10 × 2.5 = 25 and 4 × 3
  // = 12.
  gameInfo.enemyHpMultiplier = 2.5f;
  gameInfo.enemyAttackPowerMultiplier = 3.0f;
  walker.baseAttackPower = 4.0f;
  waves->Run();
  waves->ForceStartWave();
  ASSERT_EQ(enemies->EnemyCount(), 1);
  EXPECT_EQ(enemies->ActiveEnemies().front()->Hp(), 25.0f);
  EXPECT_EQ(enemies->ActiveEnemies().front()->AttackPower(), 12.0f);
}

TEST_F(WaveTest, LaterWavesDrawFromTheLastTableForever) {
  config.waves = {Wave(walker), Wave(flier)};
  config.waveInterval = 1.0f;
  config.enemyCount = {2.0f, 1.0f};
  waves->Run();
  ClearWaves(4);
  // A growth factor of 1 keeps every wave at two enemies, so four waves make eight. Wave 0 uses
  // the first table, waves 1 to 3 the second.
  ASSERT_EQ(created.size(), 8u);
  for (const auto& c : created) EXPECT_EQ(c.Kind, c.Wave == 0 ? &walker : &flier) << "wave " << c.Wave;
}

TEST_F(WaveTest, AForcedWaveSkipsTheStartDelayAndAnIntervalWaveWaitsItOut) {
  waves->Run();
  Seconds(7.5f);
  ASSERT_TRUE(waves->IsWarning());
  waves->ForceStartWave();
  EXPECT_TRUE(waves->WaveInProgress());
  EXPECT_EQ(enemies->EnemyCount(), 1) << "a forced wave spawns at once";
  Seconds(3.0f); // the interval's end passes: the cancelled countdown starts no second wave
  EXPECT_EQ(enemies->EnemyCount(), 3);
  KillAll();
  Frames(1);

  // A full interval counts from the end of the forced wave. The 2 s delay follows, so there is no
  // enemy at 11.9 s and one at 12.1 s.
  Seconds(10.0f);
  EXPECT_TRUE(waves->WaveInProgress());
  Seconds(1.9f);
  EXPECT_EQ(enemies->EnemyCount(), 0);
  Seconds(0.2f);
  EXPECT_EQ(enemies->EnemyCount(), 1);
}

TEST_F(WaveTest, TheWarningCoversTheIntervalsEndButNeverARunningWave) {
  Seconds(30.0f);
  EXPECT_FALSE(waves->IsWarning()) << "no cycle before Run";
  EXPECT_FALSE(waves->WaveInProgress());
  EXPECT_EQ(enemies->EnemyCount(), 0);

  waves->Run();
  EXPECT_FALSE(alert->ActiveSelf());
  // The warning is due at 10 - 3 = 7 s, so the checks fall just before and after it, at 6.9 and
  // 7.1 s. The next one, at 10.1 s, is past the interval.
  Seconds(6.9f);
  EXPECT_FALSE(waves->IsWarning());
  Seconds(0.2f);
  EXPECT_TRUE(waves->IsWarning());
  Seconds(3.0f);
  EXPECT_TRUE(waves->WaveInProgress());
  EXPECT_TRUE(alert->ActiveSelf());
  Seconds(20.0f); // the wave outlasts an interval
  EXPECT_FALSE(waves->IsWarning());
  KillAll();
  Frames(1);
  EXPECT_FALSE(alert->ActiveSelf());
  EXPECT_FALSE(waves->IsWarning());
}

TEST_F(WaveTest, ForcingWhileAWaveRunsLeavesItAlone) {
  waves->Run();
  waves->ForceStartWave();
  waves->ForceStartWave();
  EXPECT_EQ(enemies->EnemyCount(), 1);
  // A second set of spawns would show here as more than the three enemies of a first wave.
  Seconds(2.0f);
  EXPECT_EQ(enemies->EnemyCount(), 3);
}

TEST_F(WaveTest, TheEndOfAWaveBringsTheRunBackToDigging) {
  waves->Run();
  waves->ForceStartWave();
  // The mode is switched by hand, so the return to Dig comes from the wave's end and needs no
  // defend zone.
  Manager().Change(GameMode::Protect);
  Seconds(2.0f);
  KillAll();
  Frames(1);
  EXPECT_EQ(Manager().CurrentGameMode(), GameMode::Dig);
}

} // namespace
