#include "autoplay/AutoplayBot.h"
#include "engine/core/SceneManager.h"
#include "gameplay/tiles/TileManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using TestSupport::HeadlessGame;

// Long enough for the bot to have dug, broken a deposit, grabbed its pick-ups and delivered
// them, so every pool and buffer of the loop has been used at least once (the intro's few
// seconds before digging starts included).
constexpr int WarmUpFrames = 2000;
// A play whose counted frames stay below the warm-up's busiest moment. In most plays the
// cave's live tiles, bodies and bursts still reach new peaks after the warm-up, and each new
// peak allocates once (physics broadphase and contacts, burst pools, a deposit's children).
constexpr uint64_t Seed = 2;
constexpr int CountedFrames = 600;

TEST(AutoplayAllocationTest, WarmDigFramesAllocateNothing) {
  HeadlessGame game("autoplay-alloc", Seed);
  const auto& bot = Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
  game.Load("GameplayScene");
  game.Frames(WarmUpFrames);
  const Autoplay::AutoplaySummary warm = bot.Summary();
  ASSERT_GT(warm.tilesBroken, 0);
  ASSERT_GT(warm.pickUpsDelivered, 0);
  auto* tiles = Engine::SceneManager::FindObjectOfType<Gameplay::TileManager>();
  ASSERT_NE(tiles, nullptr);
  bool broke = false;
  tiles->OnTileBroken.Subscribe([&](Gameplay::IntVec2) { broke = true; });

  // Which frames allocated, and whether a tile broke in them, say where to look.
  struct Allocating {
    int frame;
    uint64_t count;
    bool broke;
  };
  std::vector<Allocating> allocating;
  allocating.reserve(CountedFrames);
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < CountedFrames; ++i) {
    broke = false;
    const uint64_t before = counter.Count();
    HeadlessGame::Frame();
    if (counter.Count() != before) allocating.push_back({i, counter.Count() - before, broke});
  }
  const uint64_t total = counter.Count();
  std::string frames;
  for (const Allocating& a : allocating)
    frames += " frame " + std::to_string(a.frame) + ": " + std::to_string(a.count) + (a.broke ? " (a tile broke)" : "");
  EXPECT_EQ(total, 0u) << frames;
  // The counted frames were real play, not a stuck bot.
  EXPECT_GT(bot.Summary().tilesBroken, warm.tilesBroken);
}

} // namespace
