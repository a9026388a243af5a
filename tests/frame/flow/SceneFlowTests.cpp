/*
 * Runs the game's registered scenes from boot to home, into a run and back, and checks the saved
 * player and the injector's bindings. SetUp points the data folder at a fresh temporary path,
 * resets the runtime, then loads the configs and registers the content; the tests load scenes
 * after that and move them on with Frames.
 */
#include "content/Content.h"
#include "content/config/ConfigAssets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "frame/InjectionContainer.h"
#include "frame/ProjectInitializer.h"
#include "gameplay/cave/Map.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "home/PlayerModel.h"
#include "lib/currency/CurrencyModel.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
using Kiv::Injection::InjectionContainer;

class SceneFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    _dir = std::filesystem::temp_directory_path() / ("driller-flow-" + std::to_string(::getpid()));
    // Clears what an aborted run with the same id may have left; remove_all does not fail if the
    // folder is absent.
    std::filesystem::remove_all(_dir);
    Engine::DataFolder::Override(_dir);
    Engine::Prefs::Reload();
    Engine::Runtime::Reset();
    Content::LoadConfigAssets(Content::ConfigDirectory());
    Content::RegisterAll();
  }
  void TearDown() override {
    // The runtime is reset first, while the folder it was pointed at still exists.
    Engine::Runtime::Reset();
    std::filesystem::remove_all(_dir);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
  }
  static Kiv::Injection::Injector& Injector() { return InjectionContainer::Instance().Injector(); }
  static std::string Active() { return Engine::SceneManager::ActiveScene()->Name(); }

  std::filesystem::path _dir;
};

TEST_F(SceneFlowTest, BootLeadsHomeAndANewPlayerIsSaved) {
  Engine::LogCapture log;
  Engine::SceneManager::LoadSceneNow(Content::BootSceneName);
  Frames(2);
  EXPECT_EQ(Active(), "HomeScene");
  ASSERT_NE(Injector().Get<Home::PlayerModel>(), nullptr);
  EXPECT_TRUE(Injector().Get<Home::PlayerModel>()->IsNewPlayer());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  std::ifstream in(_dir / "Save/player.sav");
  // The empty braces are the end-of-stream iterator, so the whole file is read with its
  // whitespace. A missing file gives an empty string and fails the exact comparison.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "{\"Level\":1}");
}

TEST_F(SceneFlowTest, StartingInGameplayCreatesTheProjectContextFirst) {
  Engine::LogCapture log;
  Engine::SceneManager::LoadSceneNow("GameplayScene");
  Frames(2);
  // Shows that the capture received lines at all; without it, zero errors could also mean that
  // nothing was logged.
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  auto* info = Injector().Get<Gameplay::GameInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_FLOAT_EQ(info->enemyHpMultiplier, 1.0f);
  // Two currency models, never mixed: the coins without id and the run's resources by id.
  auto* coins = Injector().Get<Kiv::Currency::CurrencyModel>();
  auto* resources = Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(resources, nullptr);
  EXPECT_NE(coins, resources);
}

TEST_F(SceneFlowTest, ReturningHomeDropsTheRunsBindingsAndTheNextRunGetsFreshOnes) {
  Engine::SceneManager::LoadSceneNow("GameplayScene");
  Frames(1);
  auto* firstMap = Injector().Get<Gameplay::Map>();
  ASSERT_NE(firstMap, nullptr);
  ASSERT_NE(Injector().Get<Gameplay::Upgrades::UpgradeManager>(), nullptr);
  // Leaves a trace in the first run's model: had the next run been given the same model, the last
  // check would not read 0.
  Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency)->ChangeCurrency("Copper", 5);
  Engine::SceneManager::LoadScene("HomeScene");
  Frames(1);
  EXPECT_EQ(Injector().Get<Gameplay::Map>(), nullptr);
  EXPECT_EQ(Injector().Get<Gameplay::Stats::HeroStat>(), nullptr);
  EXPECT_EQ(Injector().Get<Gameplay::Upgrades::UpgradeManager>(), nullptr);
  EXPECT_EQ(Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency), nullptr);
  // GameInfo is not one of the run's bindings, so it stays bound across the switch.
  EXPECT_NE(Injector().Get<Gameplay::GameInfo>(), nullptr);
  Engine::SceneManager::LoadScene("GameplayScene");
  Frames(1);
  auto* resources = Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
  ASSERT_NE(resources, nullptr);
  EXPECT_FLOAT_EQ(resources->GetValue("Copper"), 0.0f);
}
} // namespace
