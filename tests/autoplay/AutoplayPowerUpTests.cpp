/*
 * Opens the power-up selector directly in a seeded headless game, lets the bot answer it, then
 * uses the power-up it won and looks for that use in the bot's summary.
 */
#include "autoplay/AutoplayBot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "frame/InjectionContainer.h"
#include "gameplay/pickups/IPowerUpPayout.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/powerups/IPowerUpConfigData.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {
using TestSupport::HeadlessGame;

// A delivered power-up pick-up opens the selector and holds play still; the bot picks an offer
// as a finger would, play goes on, and each use counts in the summary.
TEST(AutoplayPowerUpTest, TheBotPicksAnOfferAndCountsUses) {
  HeadlessGame game("autoplay-powerups", 4);
  const auto& bot = Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
  game.Load("GameplayScene");
  HeadlessGame::Frames(30);
  auto* pickUps = Engine::SceneManager::FindObjectOfType<Gameplay::PickUpManager>();
  auto* powerUps = HeadlessGame::Injector().Get<Gameplay::PowerUps::PowerUpManager>();
  auto* config = HeadlessGame::Injector().Get<Gameplay::PowerUps::IPowerUpConfigData>();
  ASSERT_TRUE(pickUps && pickUps->powerUpPayout && powerUps && config);

  pickUps->powerUpPayout->Open(config->PowerUps().front());
  const double openedAt = Engine::Time::TimeSinceStart();
  // Five frames are too few for the bot to have picked, so the selector can still be seen open;
  // the 60 that follow give it time to pick and let the clock move again.
  HeadlessGame::Frames(5);
  EXPECT_TRUE(pickUps->powerUpPayout->IsOpen());
  EXPECT_EQ(Engine::Time::TimeSinceStart(), openedAt) << "play is paused under the selector";
  HeadlessGame::Frames(60);
  EXPECT_FALSE(pickUps->powerUpPayout->IsOpen());
  ASSERT_TRUE(powerUps->HasAnyPowerUp());
  EXPECT_GT(Engine::Time::TimeSinceStart(), openedAt);

  // The test spends the power-up itself, so a total of exactly 1 also needs the bot to have used
  // none before.
  powerUps->Use(*powerUps->HeldPowerUps().front().Data);
  EXPECT_EQ(bot.Summary().powerUpsUsed, 1);
}

} // namespace
