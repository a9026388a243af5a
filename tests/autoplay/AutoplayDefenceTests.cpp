#include "autoplay/AutoplayBot.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "frame/InjectionContainer.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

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

// Pictures of the bot's fight and its shopping, for a person to look at: set
// DRILLER_FIGHT_SCREENSHOTS to a folder and run under a display (xvfb-run).
class FightPictures : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(FightPictures, TurretViewAndUpgradeScreen) {
  const char* dir = std::getenv("DRILLER_FIGHT_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "DRILLER_FIGHT_SCREENSHOTS is not set";
  Engine::RenderSettings window;
  window.Width = GetParam().x;
  window.Height = GetParam().y;
  window.Hidden = true;
  HeadlessGame game("autoplay-pictures", 3, &window);
  Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
  game.Load("GameplayScene");
  const std::string size = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
  auto shoot = [&](const char* name) {
    EXPECT_TRUE(
        Engine::RenderSystem::SaveScreenshot(std::filesystem::path(dir) / (std::string(name) + "-" + size + ".png")));
  };
  auto& injector = HeadlessGame::Injector();
  auto* modes = injector.Get<Gameplay::GameModeManager>();
  auto* enemies = injector.Get<Gameplay::EnemyManager>();
  auto* frame = injector.Get<Kiv::UiFramework::UIFrame>();
  ASSERT_TRUE(modes && enemies && frame);
  // The second wave, a few seconds after the turret is manned, with several enemies in the field.
  int protectFrames = 0;
  for (int f = 0; f < Frames && protectFrames < 240; ++f) {
    game.Frame();
    const bool protect = modes->CurrentGameMode() == Gameplay::GameMode::Protect;
    protectFrames = protect && enemies->EnemyCount() >= 2 ? protectFrames + 1 : 0;
  }
  shoot("protect");
  auto& upgrades = frame->Get<Gameplay::Upgrades::UpgradeScreen>();
  for (int f = 0; f < Frames && !upgrades.IsOpened(); ++f) game.Frame();
  game.Frames(20);
  shoot("upgrades");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FightPictures, ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{720, 1280}));
