#include "autoplay/AutoplayBot.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "frame/InjectionContainer.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/run/GameInfo.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using TestSupport::HeadlessGame;

// Frames until the active scene is the named one; false when it never got there.
bool FramesUntil(const std::string& scene, int limit) {
  for (int i = 0; i < limit && HeadlessGame::ActiveScene() != scene; ++i) HeadlessGame::Frame();
  return HeadlessGame::ActiveScene() == scene;
}

class AutoplayBotTest : public ::testing::Test {
protected:
  HeadlessGame _game{"autoplay-bot"};
  const Autoplay::AutoplayBot& _bot =
      Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
};

TEST_F(AutoplayBotTest, FromTheBootSceneItTapsPlayAndDigs) {
  _game.Load(Content::BootSceneName);
  ASSERT_TRUE(FramesUntil("HomeScene", 600));
  ASSERT_TRUE(FramesUntil("GameplayScene", 600)) << "the bot never pressed Play";
  HeadlessGame::Frames(1800);
  EXPECT_GT(_bot.Summary().tilesBroken, 0);
}

TEST_F(AutoplayBotTest, ItOutlivesSceneLoadsAndPlaysEveryRunItReaches) {
  _game.Load("GameplayScene");
  HeadlessGame::Frames(1200);
  const int64_t firstRun = _bot.Summary().tilesBroken;
  ASSERT_GT(firstRun, 0);
  // Back home, as Escape does: the bot taps Play again and digs the new cave.
  _game.Load("HomeScene");
  ASSERT_TRUE(FramesUntil("GameplayScene", 600));
  HeadlessGame::Frames(1200);
  EXPECT_GT(_bot.Summary().tilesBroken, firstRun);
}

// The bot reads the end screen's result as a player does and presses Continue; the summary
// keeps the result and the coins the win paid, and forgets the result once a new run begins.
TEST_F(AutoplayBotTest, ItPressesContinueOnTheEndScreenAndReportsTheRunsEnd) {
  _game.Load("GameplayScene");
  HeadlessGame::Frames(300);
  auto& info = *HeadlessGame::Injector().Get<Gameplay::GameInfo>();
  ASSERT_FALSE(info.rewards.empty());
  EXPECT_FALSE(_bot.Summary().result.has_value());
  HeadlessGame::Injector().Get<Gameplay::ObjectiveManager>()->ForceWin();
  ASSERT_TRUE(FramesUntil("HomeScene", 600)) << "the bot never pressed Continue";
  HeadlessGame::Frame();
  EXPECT_EQ(_bot.Summary().result, "Win");
  EXPECT_EQ(_bot.Summary().chapter, info.chapterIndex + 1);
  EXPECT_DOUBLE_EQ(_bot.Summary().coinsEarned, info.rewards.front().quantity);
  ASSERT_TRUE(FramesUntil("GameplayScene", 600));
  HeadlessGame::Frame();
  EXPECT_FALSE(_bot.Summary().result.has_value());
}

// With the rope's reach switched off no pick-up can ever be grabbed: the bot gives up on the
// ones it goes for, well within their time limit each, and goes back to digging.
TEST_F(AutoplayBotTest, APickUpItCannotGrabIsGivenUpAndDiggingGoesOn) {
  _game.Load("GameplayScene");
  HeadlessGame::Frames(1200);
  ASSERT_GT(_bot.Summary().pickUpsDelivered, 0);
  auto* carrier = Engine::SceneManager::FindObjectOfType<Gameplay::HeroPickUpController>();
  ASSERT_NE(carrier, nullptr);
  carrier->layer = 0;
  const int64_t before = _bot.Summary().tilesBroken;
  HeadlessGame::Frames(60 * 120);
  EXPECT_GT(_bot.Summary().tilesBroken, before + 3);
}

} // namespace
