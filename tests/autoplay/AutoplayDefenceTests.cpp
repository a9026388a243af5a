#include "autoplay/AutoplayBot.h"
#include "engine/core/Time.h"
#include "frame/InjectionContainer.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {
using TestSupport::HeadlessGame;

// Five minutes of a seeded run: the first wave comes after a minute, the next ones a minute
// after each wave ends.
constexpr int Frames = 300 * 60;

Autoplay::AutoplaySummary PlayFiveMinutes(bool digOnly) {
  HeadlessGame game("autoplay-defence", 3);
  const auto& bot =
      Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector(), digOnly);
  game.Load("GameplayScene");
  // A fallen camp ends the run, and the bot's Continue would start the next one.
  for (int frame = 0; frame < Frames && bot.Summary().result != "Lose"; ++frame) game.Frame();
  return bot.Summary();
}

// The bot mans the turret for every wave and shops between them: the camp holds.
TEST(AutoplayDefenceTest, ADefendedCampOutlastsItsWavesAndTheBotSpends) {
  const Autoplay::AutoplaySummary summary = PlayFiveMinutes(false);
  EXPECT_GE(summary.wavesCompleted, 2);
  EXPECT_GE(summary.enemiesKilled, 10);
  EXPECT_GE(summary.upgradesBought, 2);
  EXPECT_GT(summary.campHp, 0.0);
}

// Left alone, the enemies that reach the palisade keep striking it until it falls.
TEST(AutoplayDefenceTest, AnUnattendedCampFalls) {
  const Autoplay::AutoplaySummary summary = PlayFiveMinutes(true);
  EXPECT_EQ(summary.campHp, 0.0);
  EXPECT_EQ(summary.result, "Lose");
  EXPECT_EQ(summary.enemiesKilled, 0);
  EXPECT_EQ(summary.upgradesBought, 0);
}

} // namespace
