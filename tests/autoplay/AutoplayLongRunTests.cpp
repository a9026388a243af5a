#include "autoplay/AutoplayBot.h"
#include "content/config/ConfigAssets.h"
#include "engine/core/SceneManager.h"
#include "frame/InjectionContainer.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/hero/DropAreaController.h"
#include "gameplay/hero/HeroController.h"
#include "tests/support/HeadlessGame.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using TestSupport::HeadlessGame;

// A digging bot: one that defends spends ever longer waves at the turret, and this is about
// its digging.
const Autoplay::AutoplayBot& CreateBot() {
  return Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector(), true);
}

// Seeds whose bot used to hover for ever between two deposits (2, 3) or between a deposit and a
// loose pick-up (7), from about frame 47,000 on, with most of the cave's deposits still standing.
// Past that point every window of play still breaks tiles.
class AutoplayLongRunTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AutoplayLongRunTest, ItKeepsBreakingTilesWhileDepositsRemain) {
  constexpr int Windows = 12;
  constexpr int WindowFrames = 6000;
  HeadlessGame game("autoplay-long-run", GetParam());
  const auto& bot = CreateBot();
  game.Load("GameplayScene");
  int64_t before = 0;
  for (int w = 0; w < Windows; ++w) {
    HeadlessGame::Frames(WindowFrames);
    const int64_t broken = bot.Summary().tilesBroken;
    EXPECT_GT(broken, before) << "no tile broke in frames " << w * WindowFrames << " to " << (w + 1) * WindowFrames;
    before = broken;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayLongRunTest, ::testing::Values(2u, 3u, 7u));

// A cave generated without deposit clusters, so only the forced one by the start is left, and
// the warm-up mines it: the bot flies back to the camp and waits there, and its frames cost no
// pathfinding beyond the regular look for new work from where it stands.
class NoDepositCaveTest : public ::testing::Test {
protected:
  NoDepositCaveTest() {
    fs::remove_all(_dir);
    fs::copy(Content::ConfigDirectory(), _dir, fs::copy_options::recursive);
    const fs::path cave = _dir / "cave.json";
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(std::ifstream(cave));
    j["generator"]["tileResourceChunksPerRoom"] = {0, 1};
    std::ofstream(cave) << j.dump(2);
    Content::LoadConfigAssets(_dir);
  }
  ~NoDepositCaveTest() override {
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }

  HeadlessGame _game{"autoplay-no-deposit"};
  const fs::path _dir = fs::temp_directory_path() / ("driller-no-deposit-config-" + std::to_string(::getpid()));
};

TEST_F(NoDepositCaveTest, TheBotIdlesAtTheCampWithoutSearching) {
  const auto& bot = CreateBot();
  _game.Load("GameplayScene");
  HeadlessGame::Frames(1800);
  auto* resources = HeadlessGame::Injector().Get<Gameplay::TileResourceMap>();
  ASSERT_NE(resources, nullptr);
  ASSERT_LE(resources->Count(), 1u);
  ASSERT_NE(bot.Pilot(), nullptr);

  // The bot looks for new work every 20 frames; a search for a deposit would expand every
  // cell it can reach, thousands. Idling costs less than one cell per look.
  constexpr int IdleFrames = 3600;
  const uint64_t expanded = bot.Pilot()->Pathfinder().ExpandedCount();
  const int64_t broken = bot.Summary().tilesBroken;
  HeadlessGame::Frames(IdleFrames);
  EXPECT_LT(bot.Pilot()->Pathfinder().ExpandedCount() - expanded, static_cast<uint64_t>(IdleFrames / 20));
  EXPECT_EQ(bot.Summary().tilesBroken, broken);
  auto* hero = Engine::SceneManager::FindObjectOfType<Gameplay::HeroController>();
  auto* pad = Engine::SceneManager::FindObjectOfType<Gameplay::DropAreaController>();
  ASSERT_TRUE(hero && pad);
  EXPECT_LT(glm::distance(hero->GetTransform().Position(), pad->GetTransform().Position()), 2.0f);
}

} // namespace
