/*
 * Runs the gameplay scene without a window and works the debug panel's cave and resource entries
 * by name, as the panel would. The first test flips the overlay setting and counts the quads one
 * LateUpdate submits to the screen batch; the second invokes actions and looks for their effect on
 * the run's balance and tiles. Each test loads the scene and steps a few frames before it looks
 * anything up.
 */
#include "content/run/CaveOverlay.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/debug/DebugRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBatch.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/currency/CurrencyModel.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {
using TestSupport::HeadlessGame;

// Headless runs record no screen drawing; the test records it to see what the overlay submits.
size_t QuadsOfOneDraw(Content::CaveOverlay& overlay) {
  Engine::ScreenBatch& batch = Engine::RenderSystem::Screen();
  // Cleared before the draw so that only the overlay's quads are counted, and again afterwards so
  // that nothing carries over into the next count.
  batch.Clear();
  overlay.LateUpdate();
  const size_t quads = batch.QuadCount();
  batch.Clear();
  return quads;
}

TEST(CaveOverlayTest, TheDebugPanelSwitchesTheOverlayOnTheDigView) {
  HeadlessGame game("cave-overlay");
  game.Load("GameplayScene");
  game.Frames(3);
  auto* overlay = Engine::SceneManager::FindObjectOfType<Content::CaveOverlay>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->generator, nullptr);
  Engine::RenderSystem::Screen().SetRecording(true);

  EXPECT_EQ(Engine::DebugRegistry::Get("Cave", "Cave overlay"), Engine::DebugValue(false));
  EXPECT_EQ(QuadsOfOneDraw(*overlay), 0u);

  ASSERT_TRUE(Engine::DebugRegistry::Set("Cave", "Cave overlay", true));
  EXPECT_EQ(Engine::DebugRegistry::Get("Cave", "Cave overlay"), Engine::DebugValue(true));
  ASSERT_FALSE(overlay->generator->DebugLabels().IsEmpty());
  const size_t quads = QuadsOfOneDraw(*overlay);
  EXPECT_GT(quads, 20u) << "labels around the start are on screen";
  EXPECT_LT(quads, overlay->generator->DebugLabels().Labels().size() * 2) << "labels off screen are skipped";
  {
    // The draw above has already been made once, so buffers have had their chance to grow and the
    // counter sees only the cost of a repeated draw.
    TestSupport::AllocationCounter counter;
    EXPECT_EQ(QuadsOfOneDraw(*overlay), quads);
    EXPECT_EQ(counter.Count(), 0u) << "drawing the built labels allocates nothing";
  }

  ASSERT_TRUE(Engine::DebugRegistry::Set("Cave", "Cave overlay", false));
  EXPECT_EQ(QuadsOfOneDraw(*overlay), 0u);
  // The screen batch is shared by the whole process, so recording is switched off again for later
  // tests.
  Engine::RenderSystem::Screen().SetRecording(false);
}

TEST(CaveOverlayTest, TheDigActionsReachTheRunsBalanceAndTiles) {
  HeadlessGame game("dig-actions");
  game.Load("GameplayScene");
  game.Frames(3);
  auto* balance =
      HeadlessGame::Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
  ASSERT_NE(balance, nullptr);
  // The balance is read first and the gain checked against it, so the test holds whatever copper a
  // run starts with.
  const double copper = balance->GetValue("copper");
  ASSERT_TRUE(Engine::DebugRegistry::Invoke("Resources", "Add 10 of each resource"));
  EXPECT_EQ(balance->GetValue("copper"), copper + 10);
  EXPECT_EQ(balance->GetValue("coin"), 0) << "coins are not a run resource";

  auto* tiles = Engine::SceneManager::FindObjectOfType<Gameplay::TileManager>();
  ASSERT_NE(tiles, nullptr);
  // Some tiles may be active from the start, so the reveal is judged by growth, not by a fixed
  // count.
  const size_t before = tiles->ActiveTileCount();
  ASSERT_TRUE(Engine::DebugRegistry::Invoke("Cave", "Reveal map"));
  EXPECT_GT(tiles->ActiveTileCount(), before);
}
} // namespace
