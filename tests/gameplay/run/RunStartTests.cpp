/*
 * Checks how a run starts: the intro, the run's choices reaching cave and stats, the upgrades on
 * offer, the jetpack sound and the loss of the camp. Tests load the gameplay scene, step it by
 * frames and look at the objects bound in the injector, or at the captured log where an event
 * leaves no other trace. The run's choices live in a record that outlasts a scene load, so a test
 * can load once, change the record and load again to see the effect.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/hero/JetpackSfxController.h"
#include "gameplay/hero/JoystickScreen.h"
#include "gameplay/hud/GameInfoScreen.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/GameplayManager.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/Stats.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

using Gameplay::GameMode;
using Gameplay::InjectConstant;
using TestSupport::HeadlessGame;

// The shipped gameplay scene, headless.
class RunStartTest : public ::testing::Test {
protected:
  HeadlessGame game{"run-start"};

  // The id tells apart objects bound under the same type, such as the intro and the main camera.
  template <class T> static T& Bound(const char* id = "") {
    T* bound = HeadlessGame::Injector().Get<T>(id);
    EXPECT_NE(bound, nullptr);
    return *bound;
  }
  template <class TScreen> static bool IsOpen() { return Bound<Kiv::UiFramework::UIFrame>().Get<TScreen>().IsOpened(); }
};

TEST_F(RunStartTest, PlayBeginsOnlyOnceTheIntroHasBlendedIntoTheDigCamera) {
  game.Load("GameplayScene");
  auto& intro = Bound<Engine::VirtualCamera>(InjectConstant::IntroCamera);
  auto& dig = Bound<Engine::VirtualCamera>(InjectConstant::MainCamera);
  game.Frame();
  EXPECT_TRUE(intro.IsLive());
  // The mode is dig from the first frame, so the mode alone does not tell that play has begun; the
  // open screens do.
  EXPECT_EQ(Bound<Gameplay::GameModeManager>().CurrentGameMode(), GameMode::Dig);
  EXPECT_FALSE(IsOpen<Gameplay::UI::GameInfoScreen>());

  game.Frames(30);
  EXPECT_TRUE(dig.IsLive() && intro.IsLive()) << "blending from the intro shot";
  EXPECT_FALSE(IsOpen<Gameplay::JoystickScreen>());

  // 211 frames in all since the load, about three and a half seconds at 60 a second, which is past
  // the blend.
  game.Frames(180);
  EXPECT_FALSE(intro.IsLive());
  EXPECT_TRUE(IsOpen<Gameplay::UI::GameInfoScreen>());
  EXPECT_TRUE(IsOpen<Gameplay::JoystickScreen>());
}

TEST_F(RunStartTest, TheRunsChoicesShapeItsCaveAndStats) {
  const Gameplay::Stats::Stat& stats = Gameplay::Stats::StatAssets::Get<Gameplay::Stats::DrillStrengthMultiplierStat>();
  {
    // The inner block ends this capture before the second one begins, so the two loads are read
    // apart.
    Engine::LogCapture log;
    game.Load("GameplayScene");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Cave generated: 40x120"));
    EXPECT_FALSE(Bound<Gameplay::TileResourceMap>().Contains(Gameplay::GameplayManager::TutorialDeposit));
    EXPECT_FLOAT_EQ(Bound<Gameplay::Stats::StatManager>().Get(stats), 1.0f);
  }
  // Static because the record keeps only a pointer to it, and the game in the fixture outlives the
  // test's body.
  static const Gameplay::Data::MapData small{20, 60};
  auto& info = Bound<Gameplay::GameInfo>();
  info.mapData = &small;
  info.tutorialEnabled = true;
  // The modifier is added to the starting value: 1 + 2 gives the 3 expected below, where
  // multiplying would give 2.
  info.Modifiers = {Gameplay::Stats::StatModifierInfo{&stats, 2.0f}};
  Engine::LogCapture log;
  game.Load("GameplayScene");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Cave generated: 20x60"));
  EXPECT_TRUE(Bound<Gameplay::TileResourceMap>().Contains(Gameplay::GameplayManager::TutorialDeposit));
  EXPECT_FLOAT_EQ(Bound<Gameplay::Stats::StatManager>().Get(stats), 3.0f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(RunStartTest, EveryUpgradeOfTheShippedTuningIsOfferedWithItsStatRegistered) {
  game.Load("GameplayScene");
  const auto& upgrades = Bound<Gameplay::Upgrades::UpgradeManager>();
  const auto& statManager = Bound<Gameplay::Stats::StatManager>();
  for (const char* id : {InjectConstant::Hero, InjectConstant::Camp}) {
    const auto& provider = Bound<Gameplay::Upgrades::IUpgradeProvider>(id);
    const auto offered = upgrades.GetUpgradesByType(provider.UpgradeTypeData());
    // What the manager offers for the provider's type must match the provider's own list in
    // number, so an upgrade lost on the way shows.
    EXPECT_EQ(static_cast<size_t>(std::distance(offered.begin(), offered.end())), provider.Upgrades().size()) << id;
    for (const auto& upgrade : provider.Upgrades()) EXPECT_TRUE(statManager.IsRegistered(*upgrade.Stat)) << id;
  }
}

TEST_F(RunStartTest, TheJetpackHumPausesInProtectAndGoesOnInDig) {
  game.Load("GameplayScene");
  ASSERT_TRUE(TestSupport::PlayPastBriefing());
  game.Frames(2);
  auto* hum = Engine::SceneManager::FindObjectOfType<Gameplay::JetpackSfxController>();
  ASSERT_NE(hum, nullptr);
  // The sound must be playing before the switch, or the pause below would prove nothing.
  ASSERT_TRUE(hum->source->IsPlaying());
  auto& modes = Bound<Gameplay::GameModeManager>();
  modes.Change(GameMode::Protect);
  game.Frames(2);
  EXPECT_TRUE(hum->source->IsPaused());
  // Taken while paused, as the mark the sound has to go on from.
  const float heldAt = hum->source->PlaybackTime();
  modes.Change(GameMode::Dig);
  game.Frames(2);
  EXPECT_TRUE(hum->source->IsPlaying());
  EXPECT_GE(hum->source->PlaybackTime(), heldAt) << "went on from where it paused";
}

TEST_F(RunStartTest, TheCampsFallLosesTheRunOnce) {
  game.Load("GameplayScene");
  game.Frames(2);
  auto& camp = Bound<Gameplay::CampHealthController>();
  // Started after the load, so the count covers only what the two blows log.
  Engine::LogCapture log;
  Gameplay::DamageInfo blow;
  blow.DamagePoints = 1e6f;
  camp.ApplyDamage(blow);
  // This blow hits a camp that has already fallen and must not report the loss again.
  camp.ApplyDamage(blow);
  int lost = 0;
  // The comparison counts as 1 or 0, so the sum is the number of lines with exactly this text.
  for (const Engine::LogLine& line : log.Lines()) lost += line.Text == "Run lost: the camp fell";
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(Bound<Gameplay::GameInfo>().GameResult, Gameplay::GameResult::Lose);
}

} // namespace
