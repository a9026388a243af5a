#include "autoplay/AutoplayBot.h"
#include "engine/core/Time.h"
#include "frame/InjectionContainer.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using TestSupport::HeadlessGame;

constexpr int Frames = 3000;

// The summary line of `driller --headless --scene GameplayScene --autoplay --seed 1`, with the
// wall time left out: the one number that differs between two runs.
std::string SeededRunSummary() {
  HeadlessGame game("autoplay-golden", 1);
  const auto& bot = Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
  game.Load("GameplayScene");
  game.Frames(Frames);
  return bot.Summary().ToJson(Engine::Time::FrameCount(), Engine::Time::TimeSinceStart(), 0.0);
}

// A seeded run replays exactly: cave, physics, bot and loot. The stored line moves with the
// shipped tuning and with any change to what a seed plays; update it only for such a change,
// and say so in the commit.
TEST(AutoplayGoldenTest, ASeededRunPrintsTheStoredSummaryEveryTime) {
  const std::string first = SeededRunSummary();
  EXPECT_EQ(SeededRunSummary(), first);
  EXPECT_EQ(first, "{\"frames\":3000,\"sim_seconds\":47.95000250078738,\"wall_seconds\":0.0,\"tiles_broken\":13,"
                   "\"pickups_delivered\":21,\"waves_completed\":0,\"enemies_killed\":0,\"camp_hp\":1.0,"
                   "\"upgrades_bought\":1,\"powerups_used\":0,\"tiles_blasted\":0,\"objective_progress\":0.0,"
                   "\"resource_balance\":{\"iron\":5.0,\"copper\":3.0,\"gold\":3.0,\"crystal\":2.0},\"chapter\":1,"
                   "\"result\":null,\"coins_earned\":0.0}");
}

} // namespace
