/*
 * Checks when the hero's drill hits a tile, how hard, and what happens to the hero. The fixture
 * builds a hero with a trigger sphere as its drill in an empty scene without gravity, binds the
 * data the drill asks for and injects it. Tests set the stick direction on the hero, place tiles,
 * run frames and read the frame numbers at which hits were reported. A hit starts a lock of ten
 * frames in which no other hit lands, and most expected counts follow from that. Tests that count
 * hits over time hold the hero still, since the knock-back would push it off the tile.
 */
#include "content/config/ConfigAssets.h"
#include "content/templates/tiles/DrillTemplate.h"
#include "content/templates/tiles/TileLayers.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frame/Injector.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/tiles/CellMap.h"
#include "gameplay/tiles/DrillController.h"
#include "gameplay/tiles/IOpenCells.h"
#include "gameplay/tiles/TileController.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace Gameplay;

namespace {

// No cell is open until a test adds it.
struct OpenCells final : IOpenCells {
  CellSet Cells;
  bool IsOpen(IntVec2 cell) const override { return Cells.Contains(cell); }
};

// A hero with nothing but its drill, in a scene of static boxes.
class DrillTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    Engine::SceneManager::Register("Drill", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("Drill");

    // Assigned anew and not left to the constructor, because some tests call SetUp again for each
    // of their cases.
    gameplay = GameplayConfigData();
    gameplay.tileRepulsionForce = 2.0f;
    stats = Stats::HeroStat();
    openCells = OpenCells();
    hitFrames.clear();
    injector = std::make_unique<Kiv::Injection::Injector>();
    heroData.baseMovementForce = 10.0f;
    auto* heroObject = Engine::GameObject::Create("Hero");
    body = heroObject->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    hero = heroObject->AddComponent<HeroController>();
    hero->body = body;

    auto* drillObject = Engine::GameObject::Create("Drill", &heroObject->GetTransform());
    auto* sphere = drillObject->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    // A trigger reports touching without pushing, so the drill does not shove the hero off the
    // tile.
    sphere->SetIsTrigger(true);
    drill = drillObject->AddComponent<DrillController>();
    drill->heroController = hero;
    drill->settings.distance = 0.6f;
    // Stores the frame of each hit, so that tests can check the gaps as well as the number.
    drill->OnDrilled.Subscribe([this] { hitFrames.push_back(Engine::Time::FrameCount()); });

    injector->Bind<IGameplayConfig>(&gameplay);
    // One object is bound under three interfaces, and each of them keeps its own number.
    injector->Bind<Stats::IMotionSpeedMultiplierStatOwner>(&stats);
    injector->Bind<Stats::IDrillStrengthStatOwner>(&stats);
    injector->Bind<Stats::IDrillStrengthMultiplierStatOwner>(&stats);
    injector->Bind<IHeroData>(&heroData);
    injector->Bind<IOpenCells>(&openCells);
    injector->Inject(drill);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static void Frames(int n) {
    // A frame advances time by exactly one fixed step, so the tests do not depend on the speed of
    // the machine.
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }

  static TileController* Tile(const glm::vec3& position, float hp) {
    auto* go = Engine::GameObject::Create("Tile");
    go->GetTransform().SetPosition(position);
    go->AddComponent<Engine::BoxCollider>();
    auto* tile = go->AddComponent<TileController>();
    tile->Initialize(hp);
    return tile;
  }

  // Keeps the hero still against its tile.
  void HoldStill() { body->SetIsKinematic(true); }

  GameplayConfigData gameplay;
  HeroData heroData;
  Stats::HeroStat stats;
  OpenCells openCells;
  std::unique_ptr<Kiv::Injection::Injector> injector;
  Engine::Rigidbody* body = nullptr;
  HeroController* hero = nullptr;
  DrillController* drill = nullptr;
  std::vector<uint64_t> hitFrames;
};

TEST_F(DrillTest, HoldingAgainstATileBreaksItOnTheThirdHitTenFramesApart) {
  HoldStill();
  hero->RequestedDirection = {1.0f, 0.0f};
  TileController* tile = Tile({1, 0, 0}, 3.0f);
  int deaths = 0;
  tile->OnDead().Subscribe([&] { ++deaths; });
  Frames(2);
  ASSERT_EQ(hitFrames.size(), 1u);
  // The first hit fell within the two frames before; the next two follow 10 and 20 frames later.
  // At a damage of 1 they use up the tile's 3 points.
  Frames(20);
  ASSERT_EQ(hitFrames.size(), 3u);
  EXPECT_EQ(hitFrames[1] - hitFrames[0], 10u);
  EXPECT_EQ(hitFrames[2] - hitFrames[1], 10u);
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(tile->Hp(), 0.0f);
}

TEST_F(DrillTest, HitDamageIsStrengthTimesMultiplier) {
  HoldStill();
  // 5 x 1.5 = 7.5 damage leaves 12.5 of 20.
  stats.IDrillStrengthStatOwner::SetValue(5.0f);
  stats.IDrillStrengthMultiplierStatOwner::SetValue(1.5f);
  hero->RequestedDirection = {1.0f, 0.0f};
  TileController* tile = Tile({1, 0, 0}, 20.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(tile->Hp(), 20.0f - 7.5f);
}

TEST_F(DrillTest, TwoTouchedTilesShareOneHitPerLock) {
  HoldStill();
  hero->RequestedDirection = {1.0f, 0.0f};
  TileController* upper = Tile({1, 0.45f, 0}, 100.0f);
  TileController* lower = Tile({1, -0.45f, 0}, 100.0f);
  // One hit in the first two frames and three more after 10, 20 and 30 frames make four.
  Frames(32);
  EXPECT_EQ(hitFrames.size(), 4u);
  // Which tile takes a hit is left open, so the damage of both is added: 4 in all, where hitting
  // both each time would give 8.
  EXPECT_FLOAT_EQ((100.0f - upper->Hp()) + (100.0f - lower->Hp()), 4.0f);
}

TEST_F(DrillTest, CollidersWithoutATileDealNothingAndStartNoLock) {
  HoldStill();
  hero->RequestedDirection = {1.0f, 0.0f};
  auto* wall = Engine::GameObject::Create("Wall");
  wall->GetTransform().SetPosition({1, 0, 0});
  wall->AddComponent<Engine::BoxCollider>();
  Frames(5);
  EXPECT_TRUE(hitFrames.empty());
  EXPECT_EQ(drill->CurrentCollision(), nullptr);
  // A lock started by the wall would last ten frames and keep this tile from being hit within two.
  TileController* tile = Tile({1, 0.3f, 0}, 10.0f);
  Frames(2);
  EXPECT_EQ(hitFrames.size(), 1u) << "the wall left no lock behind";
  EXPECT_FLOAT_EQ(tile->Hp(), 9.0f);
}

TEST_F(DrillTest, KnockBackFollowsTheStickAndVanishesWhenReleased) {
  struct Case {
    glm::vec2 Stick;
    glm::vec3 Velocity;
  };
  // Impulse -n x TileRepulsionForce x MotionSpeedMultiplier on a body of mass 1.
  const Case cases[] = {{{0.0f, 0.0f}, {0, 0, 0}}, {{0.5f, 0.0f}, {-2, 0, 0}}, {{1.0f, 0.0f}, {-2, 0, 0}}};
  for (const Case& c : cases) {
    // A fresh world for each case, or the speed from the last knock-back would carry over. The
    // hero is not held still here, since its speed is what is measured.
    SetUp();
    hero->RequestedDirection = c.Stick;
    // Close enough that the drill touches it even when drawn back to the hero's centre.
    Tile({0.6f, 0, 0}, 10.0f);
    Frames(2);
    // A released stick still hits; only the push is missing. Half and full stick push equally
    // hard, because only the direction counts.
    ASSERT_EQ(hitFrames.size(), 1u) << c.Stick.x;
    EXPECT_NEAR(glm::distance(body->Velocity(), c.Velocity), 0.0f, 1e-3f) << c.Stick.x;
    TearDown();
  }
}

// The tip reaches the diagonal tile round the corner; the hero only gets there through an open
// cell beside both.
TEST_F(DrillTest, ATileRoundACornerIsHitOnlyWhenTheHeroCouldGetThere) {
  struct Case {
    std::optional<IntVec2> Open;
    size_t Hits;
  };
  // The hero is in cell (0, 0) and the tile in (1, -1). Cells (1, 0) and (0, -1) are the two that
  // share a side with both, and one of them open is enough.
  const Case cases[] = {{std::nullopt, 0u}, {IntVec2{1, 0}, 1u}, {IntVec2{0, -1}, 1u}};
  for (const Case& c : cases) {
    SetUp();
    HoldStill();
    if (c.Open) openCells.Cells.Add(*c.Open);
    // Normalized so that the diagonal has the length of a full stick and the drill reaches out all
    // the way.
    hero->RequestedDirection = glm::normalize(glm::vec2(1.0f, -1.0f));
    TileController* corner = Tile({1, -1, 0}, 10.0f);
    Frames(2);
    EXPECT_EQ(hitFrames.size(), c.Hits) << (c.Open ? c.Open->ToString() : "nothing open");
    EXPECT_FLOAT_EQ(corner->Hp(), 10.0f - static_cast<float>(c.Hits));
    if (!c.Open) {
      EXPECT_EQ(drill->CurrentCollision(), nullptr) << "a refused contact starts no lock";
    }
    TearDown();
  }
}

TEST_F(DrillTest, DrillSitsAlongTheStickOrItsSnappedDirection) {
  hero->RequestedDirection = {0.3f, 0.4f};
  hero->RequestedSnapDirection = {0.0f, 0.5f};
  Frames(1);
  // The offset is the stick times the distance of 0.6: 0.3 and 0.4 give 0.18 and 0.24. Below, the
  // snapped 0.5 gives 0.3.
  EXPECT_NEAR(glm::distance(drill->GetTransform().LocalPosition(), glm::vec3(0.18f, 0.24f, 0)), 0.0f, 1e-5f);
  // Changed on the bound data without injecting again, so the drill has to read the switch while
  // it runs.
  gameplay.drillDirectionSnapEnabled = true;
  Frames(1);
  EXPECT_NEAR(glm::distance(drill->GetTransform().LocalPosition(), glm::vec3(0, 0.3f, 0)), 0.0f, 1e-5f);
}

TEST_F(DrillTest, TheLockEndsTenFramesAfterTheHitAcrossADeactivation) {
  HoldStill();
  hero->RequestedDirection = {1.0f, 0.0f};
  Tile({1, 0, 0}, 100.0f);
  Frames(2);
  ASSERT_EQ(hitFrames.size(), 1u);
  hero->GetGameObject().SetActive(false);
  // These frames count towards the lock although the hero is off. If they did not, the gap to the
  // second hit would be longer than ten.
  Frames(3);
  hero->GetGameObject().SetActive(true);
  Frames(10);
  ASSERT_EQ(hitFrames.size(), 2u);
  EXPECT_EQ(hitFrames[1] - hitFrames[0], 10u);
}

// The game's drill, sparks, sound and punch included: steady drilling allocates nothing.
TEST_F(DrillTest, TheGamesDrillHitsWithoutAllocating) {
  Content::LoadConfigAssets(Content::ConfigDirectory());
  Content::RegisterTileTemplates();
  // The fixture's plain drill goes first, so that only the game's drill is left to hit the tile.
  Engine::GameObject::Destroy(&drill->GetGameObject());
  Content::DrillParts parts = Content::AddDrill(hero->GetGameObject(), *hero);
  // The new controller needs its own injection; the one in SetUp went to the drill just removed.
  injector->Inject(parts.Controller);
  int hits = 0;
  parts.Controller->OnDrilled.Subscribe([&] { ++hits; });
  HoldStill();
  hero->RequestedDirection = {1.0f, 0.0f};
  // The drill sees nothing but the tile layer.
  Tile({1, 0, 0}, 1000.0f)->GetGameObject().SetLayer(Content::TileLayer());
  // A warm-up: what the first hits allocate happens before counting starts. The tile's 1000 points
  // keep it from breaking during the test.
  Frames(60);
  ASSERT_GE(hits, 5);

  TestSupport::AllocationCounter counter;
  // 100 frames are ten locks, so the count covers about ten real hits, as the rise from at least 5
  // to at least 15 confirms.
  Frames(100);
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GE(hits, 15);
}

} // namespace
