#include "autoplay/AutoplayBot.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using TestSupport::HeadlessGame;

// The bot's progress after a fixed stretch of play from a fixed seed.
std::string PlayedRun() {
  HeadlessGame game("lifecycle", 7);
  const auto& bot = Autoplay::AutoplayBot::Create(Kiv::Injection::InjectionContainer::Instance().SharedInjector());
  game.Load("GameplayScene");
  game.Frames(900);
  EXPECT_EQ(game.ActiveScene(), "GameplayScene");
  EXPECT_GT(Engine::PhysicsWorld::Get().ObjectCount(), 0);
  EXPECT_FALSE(Engine::MeshRenderer::All().empty());
  EXPECT_GT(bot.Summary().tilesBroken, 0); // the bot really played
  return bot.Summary().ToJson(Engine::Time::FrameCount(), Engine::Time::TimeSinceStart(), 0.0);
}

// The game is built, played, torn down and built again with one call each: a second run from
// the same seed plays exactly as the first, so nothing of the first one lived on.
TEST(RuntimeLifecycleTest, ASecondRunPlaysLikeTheFirst) {
  const std::string first = PlayedRun();
  const std::string second = PlayedRun();
  EXPECT_EQ(first, second);
}

TEST(RuntimeLifecycleTest, TeardownLeavesAFreshEngine) {
  {
    HeadlessGame game("lifecycle-fresh");
    game.Load("GameplayScene");
    game.Frames(120);
  }
  // The next use builds a new runtime from nothing.
  EXPECT_EQ(Engine::SceneManager::ActiveScene(), nullptr);
  EXPECT_TRUE(Engine::SceneManager::RegisteredNames().empty());
  EXPECT_EQ(Engine::Templates::Find("ProjectContext"), nullptr);
  EXPECT_EQ(Engine::PhysicsWorld::Get().ObjectCount(), 0);
  EXPECT_EQ(Engine::Routines::Count(), 0u);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u);
  EXPECT_TRUE(Engine::MeshRenderer::All().empty());
  EXPECT_TRUE(Engine::UiSystem::Canvases().empty());
  EXPECT_EQ(Engine::Input::PointersHeld(), 0);
  EXPECT_EQ(Engine::Time::FrameCount(), 0u);
  Engine::Runtime::Shutdown();
}

} // namespace
