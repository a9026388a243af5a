#include "content/run/CampLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/powerups/BombController.h"
#include "gameplay/powerups/BombRack.h"
#include "gameplay/powerups/IPowerUpConfigData.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/powerups/ScanMarkers.h"
#include "gameplay/powerups/ScannerController.h"
#include "gameplay/powerups/TeleportJump.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/input/SingleJoystick.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunBriefing.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Gameplay::IntVec2;
using Gameplay::PowerUps::PowerUpData;
using TestSupport::HeadlessGame;

// The game's own power-ups in the gameplay scene, digging: the shipped bomb, scanner and
// teleport granted through the inventory and fired as the bar fires them.
class PowerUpEffectScene {
public:
  explicit PowerUpEffectScene(const Engine::RenderSettings* window = nullptr) : _game("powerup-effects", 3, window) {
    HeadlessGame::Load("GameplayScene");
    for (int i = 0; i < 1200 && !Engine::SceneManager::FindObjectOfType<Kiv::Inputs::SingleJoystick>(); ++i)
      HeadlessGame::Frame();
    TestSupport::ConfirmBriefing();
    auto& injector = HeadlessGame::Injector();
    manager = injector.Get<Gameplay::PowerUps::PowerUpManager>();
    tiles = injector.Get<Gameplay::TileManager>();
    deposits = injector.Get<Gameplay::TileResourceMap>();
    hero = injector.Get<Gameplay::HeroController>();
    carrier = injector.Get<Gameplay::HeroPickUpController>();
    pickUps = Engine::SceneManager::FindObjectOfType<Gameplay::PickUpManager>();
    if (!manager || !tiles || !deposits || !hero || !carrier || !pickUps) throw std::logic_error("scene incomplete");
    blasted.reserve(8);
    manager->OnTilesBlasted.Subscribe([this](int32_t n) { blasted.push_back(n); });
  }

  const PowerUpData& PowerUp(const std::string& name) const {
    for (const PowerUpData& p : HeadlessGame::Injector().Get<Gameplay::PowerUps::IPowerUpConfigData>()->PowerUps())
      if (p.Name() == name) return p;
    throw std::out_of_range(name);
  }
  // Held, with exactly charges left.
  const PowerUpData& Grant(const std::string& name, int32_t charges) {
    const PowerUpData& p = PowerUp(name);
    manager->Add(p);
    auto& controller = manager->GetPowerUpController(p);
    controller.ChangeQuantity(charges - controller.Quantity());
    return p;
  }
  template <typename T> T* Beside(const PowerUpData& p) const {
    return manager->GetPowerUpController(p).GetGameObject().GetComponent<T>();
  }
  void PlaceHero(glm::vec3 at) {
    hero->Teleport(at);
    HeadlessGame::Frames(2);
  }
  static void Seconds(float s) { HeadlessGame::Frames(static_cast<int>(s * 60.0f) + 1); }

  HeadlessGame _game;
  Gameplay::PowerUps::PowerUpManager* manager = nullptr;
  Gameplay::TileManager* tiles = nullptr;
  Gameplay::TileResourceMap* deposits = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Gameplay::HeroPickUpController* carrier = nullptr;
  Gameplay::PickUpManager* pickUps = nullptr;
  std::vector<int32_t> blasted;
};

class PowerUpEffectTest : public ::testing::Test {
protected:
  PowerUpEffectScene scene;
};

// The hero hovers over the ground by the start; the bomb goes off after its fuse and opens the
// rock around it, the uncovered layer too, and each deposit in it lets its ore go.
TEST_F(PowerUpEffectTest, ABombBreaksTheRockAroundItAfterItsFuse) {
  const PowerUpData& bomb = scene.Grant("Bomb", 3);
  auto* rack = scene.Beside<Gameplay::PowerUps::BombRack>(bomb);
  ASSERT_TRUE(rack);
  scene.PlaceHero({0.0f, 0.6f, 0.0f});
  ASSERT_TRUE(scene.tiles->IsRevealed({0, -1}));
  scene.deposits->SetAt({0, 2}, {1, -2});
  const size_t looseBefore = scene.pickUps->ActivePickUps().size();

  scene.manager->Use(bomb);
  scene.manager->Use(bomb);
  EXPECT_EQ(rack->BombsOut(), 2u) << "two bombs fuse side by side";
  const auto* fuse = Engine::SceneManager::FindObjectOfType<Gameplay::PowerUps::BombController>();
  ASSERT_TRUE(fuse);
  int flashes = 0;
  float earlyInterval = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    const bool lit = fuse->IsLit();
    HeadlessGame::Frame();
    flashes += fuse->IsLit() && !lit;
    if (frame == 15) earlyInterval = fuse->CurrentFlashInterval();
  }
  EXPECT_LT(fuse->CurrentFlashInterval(), earlyInterval) << "the flashes quicken";
  EXPECT_GE(flashes, 3);
  EXPECT_TRUE(scene.tiles->IsRevealed({0, -1})) << "nothing breaks before the fuse ends";
  PowerUpEffectScene::Seconds(1.0f);

  EXPECT_EQ(rack->BombsOut(), 0u);
  EXPECT_EQ(rack->BlastsOut(), 0u) << "every blast completes";
  ASSERT_EQ(scene.blasted.size(), 2u);
  EXPECT_GE(scene.blasted[0], 8) << "a room's worth of rock";
  for (IntVec2 cell : {IntVec2{0, -1}, IntVec2{-1, 0}, IntVec2{1, 0}, IntVec2{0, -2}, IntVec2{1, -2}})
    EXPECT_TRUE(scene.tiles->IsOpen(cell)) << cell.x << "," << cell.y;
  EXPECT_FALSE(scene.tiles->IsOpen({0, -6})) << "rock beyond the blast stands";
  EXPECT_GT(scene.pickUps->ActivePickUps().size(), looseBefore) << "the deposit at (1, -2) released its ore";
}

// Beyond the cave no tile is in reach: the blast of the last bomb ends after its own lifetime,
// and with it what was left of the bomb power-up.
TEST_F(PowerUpEffectTest, ABlastThatTouchesNoTileEndsOnItsOwn) {
  const PowerUpData& bomb = scene.Grant("Bomb", 1);
  const Engine::Handle<Gameplay::PowerUps::BombRack> rack(scene.Beside<Gameplay::PowerUps::BombRack>(bomb));
  scene.PlaceHero({60.0f, 5.0f, 0.0f});
  scene.manager->Use(bomb);
  PowerUpEffectScene::Seconds(1.0f);
  ASSERT_TRUE(rack) << "its bomb still burns";
  EXPECT_EQ(rack->BombsOut(), 1u);
  PowerUpEffectScene::Seconds(1.5f);
  EXPECT_EQ(scene.blasted, std::vector<int32_t>{0});
  EXPECT_FALSE(rack);
}

// The last charge: the scan still sweeps out and marks the hidden deposits it passes, not a
// live tile's deposit nor a hidden cell without one, and the markers go after a while, and with
// them what was left of the scanner.
TEST_F(PowerUpEffectTest, TheLastScanStillMarksHiddenDepositsForAWhile) {
  const PowerUpData& scanner = scene.Grant("Scanner", 1);
  auto* markers = scene.Beside<Gameplay::PowerUps::ScanMarkers>(scanner);
  ASSERT_TRUE(markers);
  scene.PlaceHero({0.0f, 0.6f, 0.0f});
  const IntVec2 hidden{3, -5};
  ASSERT_FALSE(scene.tiles->IsRevealed(hidden) || scene.tiles->IsRemoved(hidden));
  ASSERT_TRUE(scene.tiles->IsRevealed({0, -1}));
  scene.deposits->SetAt({0, 1}, hidden);
  scene.deposits->SetAt({0, 1}, {0, -1});
  int markedHidden = 0, markedLive = 0;
  markers->scannerController->OnDetected.Subscribe([&](const glm::vec3& at) {
    const IntVec2 cell = IntVec2::ToIntVec2(at);
    markedHidden += cell == hidden;
    markedLive += cell == IntVec2{0, -1};
  });

  scene.manager->Use(scanner);
  EXPECT_FALSE(scene.manager->HasPowerUp(scanner));
  PowerUpEffectScene::Seconds(2.0f);
  EXPECT_EQ(markedHidden, 1) << "marked once";
  EXPECT_EQ(markedLive, 0);
  EXPECT_GE(markers->Shown(), 1u);
  EXPECT_FALSE(markers->scannerController->GetGameObject().ActiveSelf()) << "the volume hides after its sweep";
  const Engine::Handle<Gameplay::PowerUps::ScanMarkers> spent(markers);
  PowerUpEffectScene::Seconds(markers->timeBeforeHide);
  EXPECT_FALSE(spent) << "with its markers hidden, the spent scanner's object goes";
}

// Carrying a load far from the camp: the teleport brings the hero to the start area, the load
// keeps its place around it, and the hero arrives at rest.
TEST_F(PowerUpEffectTest, TheTeleportBringsTheHeroAndItsLoadHome) {
  const PowerUpData& teleport = scene.Grant("Teleport", 1);
  const Engine::Handle<Gameplay::PowerUps::TeleportJump> jump(scene.Beside<Gameplay::PowerUps::TeleportJump>(teleport));
  scene.PlaceHero({7.0f, 4.0f, 0.0f});
  const auto& kinds = Content::ConfigAssets().Get<Gameplay::PickUpConfigData>("pickups").kinds;
  for (int i = 0; i < 20 && scene.carrier->GrabbedCount() < 2; ++i) {
    if (scene.pickUps->ActivePickUps().size() < 2) scene.pickUps->Create(kinds.front(), {7, 4}, 1);
    HeadlessGame::Frame();
  }
  ASSERT_EQ(scene.carrier->GrabbedCount(), 2);
  HeadlessGame::Frames(30);
  std::vector<glm::vec3> offsets;
  const glm::vec3 from = scene.hero->GetTransform().Position();

  scene.manager->Use(teleport);
  EXPECT_FALSE(scene.manager->HasPowerUp(teleport)) << "its only charge";
  int frames = 0;
  for (; frames < 30 && glm::distance(scene.hero->GetTransform().Position(), from) < 1.0f; ++frames) {
    offsets.clear();
    const glm::vec3 at = scene.hero->GetTransform().Position();
    for (const auto& info : scene.carrier->GrabbedInfos())
      offsets.push_back(info.PickUpController->GetTransform().Position() - at);
    HeadlessGame::Frame();
  }
  EXPECT_NEAR(frames, 18, 1) << "it leaves after 0.3 s";
  const glm::vec3 to = scene.hero->GetTransform().Position();
  EXPECT_NEAR(glm::distance(to, Content::CampLayout::StartArea), 0.0f, 0.05f);
  EXPECT_NEAR(glm::length(scene.hero->Velocity()), 0.0f, 0.05f);
  ASSERT_EQ(scene.carrier->GrabbedCount(), 2);
  for (size_t i = 0; i < offsets.size(); ++i) {
    const glm::vec3 offset = scene.carrier->GrabbedInfos()[i].PickUpController->GetTransform().Position() - to;
    EXPECT_NEAR(glm::distance(offset, offsets[i]), 0.0f, 0.1f);
  }
  HeadlessGame::Frames(10);
  EXPECT_FALSE(jump) << "the spent teleport's object goes after its jump";
}

// Once each effect has run, the next bomb and scan, fuse, blast, markers, bursts, shake and
// sounds, allocate nothing on the heap. The bomb goes off beyond the cave, so what it measures
// is the effect, not the rock it would uncover.
TEST_F(PowerUpEffectTest, WarmEffectsAllocateNothing) {
  const PowerUpData& bomb = scene.Grant("Bomb", 3);
  const PowerUpData& scanner = scene.Grant("Scanner", 3);
  auto* markers = scene.Beside<Gameplay::PowerUps::ScanMarkers>(scanner);
  uint64_t allocations = 0;
  // Frames only: a use writes its log line.
  auto measure = [&](float seconds) {
    TestSupport::AllocationCounter counter;
    PowerUpEffectScene::Seconds(seconds);
    allocations += counter.Count();
  };
  for (int round = 0; round < 2; ++round) {
    allocations = 0;
    // The scan volume goes where the hero goes: the hero stays until it has swept.
    scene.PlaceHero({0.0f, 0.6f, 0.0f});
    scene.manager->Use(scanner);
    measure(2.0f);
    EXPECT_GE(markers->Shown(), 1u);
    scene.PlaceHero({60.0f, 5.0f, 0.0f});
    scene.manager->Use(bomb);
    measure(10.0f);
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(scene.blasted, (std::vector<int32_t>{0, 0}));
}

// Pictures of a blast and a sweep, for a person to look at: set DRILLER_EFFECT_SCREENSHOTS to
// a folder and run under a display (xvfb-run).
class PowerUpEffectPictures : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(PowerUpEffectPictures, BlastAndSweep) {
  const char* dir = std::getenv("DRILLER_EFFECT_SCREENSHOTS");
  if (!dir) GTEST_SKIP() << "DRILLER_EFFECT_SCREENSHOTS is not set";
  Engine::RenderSettings window;
  window.Width = GetParam().x;
  window.Height = GetParam().y;
  window.Hidden = true;
  PowerUpEffectScene scene(&window);
  const std::string size = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
  auto shoot = [&](const char* name) {
    EXPECT_TRUE(
        Engine::RenderSystem::SaveScreenshot(std::filesystem::path(dir) / (std::string(name) + "-" + size + ".png")));
  };
  const PowerUpData& bomb = scene.Grant("Bomb", 3);
  scene.PlaceHero({0.0f, 0.6f, 0.0f});
  scene.manager->Use(bomb);
  PowerUpEffectScene::Seconds(1.8f);
  shoot("bomb-fuse");
  PowerUpEffectScene::Seconds(0.3f);
  shoot("bomb-blast");
  PowerUpEffectScene::Seconds(1.5f);
  shoot("bomb-after");
  const PowerUpData& scanner = scene.Grant("Scanner", 2);
  scene.manager->Use(scanner);
  PowerUpEffectScene::Seconds(0.9f);
  shoot("scan-sweep");
  PowerUpEffectScene::Seconds(1.2f);
  shoot("scan-markers");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PowerUpEffectPictures,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{720, 1280}));

} // namespace
