/*
 * Checks how the cave opens up around the hero: which cells become live tiles, walls or covers at
 * start-up, after a break and when the whole map is revealed. A test lays out the maps, starts the
 * manager, breaks tiles with exact damage and compares cell states, placed walls and the recorded
 * events, whose order matters. Changes to maps and configuration come before StartManager, since
 * start-up acts on them in its first frame. Table tests call SetUp and TearDown themselves for
 * each row, so a row's settings have to follow its SetUp.
 */
#include "engine/core/Log.h"
#include "tests/gameplay/tiles/TileFixture.h"

#include <algorithm>
#include <stdexcept>

using namespace Gameplay;
using TileTests::TileTest;
using Events = std::vector<std::string>;

namespace {
// Walls placed at the cell (pooled clones of the "Wall" template, out of the pool).
int WallsAt(IntVec2 cell) {
  // Walls leave no event and read as removed like dug cells, so they are counted as scene objects.
  // The active check leaves out clones waiting in the pool, and a count above 1 would reveal a
  // wall placed twice.
  std::vector<Engine::GameObject*> roots;
  Engine::SceneManager::ActiveScene()->RootObjects(roots);
  int count = 0;
  for (Engine::GameObject* root : roots)
    if (root->Name() == "Wall" && root->ActiveSelf() && IntVec2::ToIntVec2(root->GetTransform().Position()) == cell)
      ++count;
  return count;
}
} // namespace

TEST_F(TileTest, StartUpMakesTheCellsBesideAndBelowTheStartLive) {
  Fill({-3, -3}, {3, 0});
  StartManager();
  // The start cell is removed without an event, and the cell above it is left alone; the other
  // three come up in the order west, south, east.
  EXPECT_EQ(TakeEvents(), (Events{"revealed (-1, 0)", "revealed (0, -1)", "revealed (1, 0)"}));
  EXPECT_EQ(manager->ActiveTileCount(), 3u);
  EXPECT_EQ(What({0, 0}), "removed");
  EXPECT_EQ(What({0, 1}), "none");
  EXPECT_EQ(What({-1, -1}), "none");
  EXPECT_EQ(manager->GetTileControllerAt({0, -1}).GetTransform().Position(), glm::vec3(0, -1, 0));
}

TEST_F(TileTest, StartUpCellsIgnorePreOpeningAndShowWallsWhereNotWalkable) {
  Fill({-3, -3}, {3, 0});
  Wall({1, 0});
  PreOpen({-1, 0});
  PreOpen({2.4f, 0.5f}); // rounds to (2, 0): halves go to the even neighbour
  StartManager();
  EXPECT_EQ(What({-1, 0}), "tile") << "start-up does not consult the pre-opened cells";
  EXPECT_EQ(What({1, 0}), "removed");
  EXPECT_EQ(WallsAt({1, 0}), 1);
  EXPECT_EQ(What({2, 0}), "removed");
  EXPECT_EQ(WallsAt({2, 0}), 0);
  // The last two events come from the open cell (2, 0), after the start-up cells: east is (3, 0),
  // south is (2, -1), and west of it (1, 0) is already a wall.
  EXPECT_EQ(TakeEvents(), (Events{"revealed (-1, 0)", "revealed (0, -1)", "revealed (3, 0)", "revealed (2, -1)"}))
      << "walls raise no event; the open (2, 0) shows its ground, the live (-1, 0) does not";
}

// The camp's air is pre-opened over the ground row: the ground under it shows from the start,
// is drilled from above and climbed out of; beyond the camp the sky stays closed.
TEST_F(TileTest, TheGroundUnderPreOpenedAirIsLiveFromTheStart) {
  Fill({-4, -3}, {4, 0});
  Wall({-2, 0});
  for (int32_t x = -2; x <= 2; ++x) PreOpen({static_cast<float>(x), 1.0f});
  StartManager();
  // x = 0 is left out because it is the start cell, which is removed and not live.
  for (int32_t x : {-1, 1, 2}) EXPECT_EQ(What({x, 0}), "tile") << x;
  EXPECT_EQ(WallsAt({-2, 0}), 1);
  EXPECT_EQ(What({3, 0}), "none");
  EXPECT_EQ(What({2, -1}), "none") << "only the air's own neighbours show";

  Break({2, 0});
  EXPECT_EQ(What({2, 1}), "removed");
  EXPECT_EQ(WallsAt({2, 1}), 0) << "the way back up stays open";
  EXPECT_EQ(What({3, 0}), "tile");
  EXPECT_EQ(What({2, -1}), "tile");
  Break({3, 0});
  EXPECT_EQ(WallsAt({3, 1}), 1) << "no way up beside the camp";
}

TEST_F(TileTest, BreakingRevealsNeighboursAsTilesOrWalls) {
  struct Case {
    bool Diagonal;
    std::vector<std::pair<IntVec2, std::string>> Expected;
  };
  // The diagonal setting changes only the two lower corners: (1, -2) turns from nothing into a
  // tile, and (-1, -2), which lies outside the map, into a wall.
  const Case cases[] = {
      {false,
       {{{0, -2}, "tile"},
        {{1, -1}, "removed"},
        {{-1, -1}, "removed"},
        {{1, -2}, "none"},
        {{-1, -2}, "none"},
        {{0, 0}, "removed"}}},
      {true,
       {{{0, -2}, "tile"},
        {{1, -1}, "removed"},
        {{-1, -1}, "removed"},
        {{1, -2}, "tile"},
        {{-1, -2}, "removed"},
        {{0, 0}, "removed"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    gameplay.diagonalTileVisible = c.Diagonal;
    // Cells left of x = 0 lie in chunks that were never written.
    Fill({0, -3}, {3, 0});
    Wall({1, -1});
    StartManager();
    Break({0, -1});
    for (const auto& [cell, what] : c.Expected) EXPECT_EQ(What(cell), what) << cell << " diagonal " << c.Diagonal;
    EXPECT_EQ(WallsAt({1, -1}), 1);
    EXPECT_EQ(WallsAt({-1, -1}), 1) << "rock outside the map is walled like uncarved rock";
    EXPECT_EQ(WallsAt({1, 0}), 0) << "(1, 0) was live already";
    TearDown();
  }
}

TEST_F(TileTest, EventOrderOfABreakingHit) {
  Fill({-3, -3}, {3, 0});
  StartManager();
  TakeEvents();
  TileController& tile = manager->GetTileControllerAt({0, -1});
  for (const char* name : {"damaged", "hp", "beforeDead", "dead"}) {
    Engine::Event<>& e = name == std::string("damaged") ? tile.OnDamaged()
                         : name == std::string("hp")    ? tile.OnHpChanged()
                         : name == std::string("dead")  ? tile.OnDead()
                                                        : tile.OnBeforeDead();
    e.Subscribe([this, name] { events.push_back(name); });
  }
  // The tile starts with 3 HP, so this hit leaves 2 and must raise neither the before-death events
  // nor any reveal.
  tile.ApplyDamage(1.0f);
  EXPECT_EQ(TakeEvents(), (Events{"damaged", "hp"}));
  tile.ApplyDamage(2.0f); // exactly the remaining HP
  // The neighbours are revealed before "broken" is raised, so its listeners find them in place.
  // North of the tile is the start cell, already removed, so the reveals begin with east.
  EXPECT_EQ(TakeEvents(), (Events{"damaged", "hp", "before (0, -1)", "beforeDead", "revealed (1, -1)",
                                  "revealed (0, -2)", "revealed (-1, -1)", "broken (0, -1)", "dead"}))
      << "neighbours in the order north, east, south, west";
  EXPECT_FALSE(manager->IsRevealed({0, -1}));
  EXPECT_TRUE(manager->IsRemoved({0, -1}));
}

TEST_F(TileTest, AReusedTileReportsOnlyItsNewCell) {
  Fill({-3, -6}, {3, 0});
  StartManager();
  // The address is kept to show that the same pooled object returns at another cell; with a
  // different object the checks below would prove nothing about reuse.
  TileController* first = &manager->GetTileControllerAt({0, -1});
  Break({0, -1});
  // The pooled tile came straight back for the first neighbour, east.
  ASSERT_EQ(&manager->GetTileControllerAt({1, -1}), first);
  TakeEvents();
  Break({1, -1});
  const Events events = TakeEvents();
  EXPECT_EQ(events.front(), "before (1, -1)");
  EXPECT_EQ(events.back(), "broken (1, -1)");
  // A subscription left over from the tile's first cell would show up here as an event for (0,
  // -1), or below as a second "broken" for the new cell.
  EXPECT_EQ(
      std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.find("(0, -1)") != e.npos; }), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "broken (1, -1)"), 1);
}

TEST_F(TileTest, GroundRowBreaksWallTheCellAboveUnlessPreOpened) {
  Fill({-5, -3}, {5, 0});
  PreOpen({-1, 1});
  StartManager();
  // The cell above, (1, 1), lies over the filled rows and is not pre-opened, so a wall closes it;
  // otherwise the hero could leave the cave there.
  Break({1, 0});
  EXPECT_EQ(WallsAt({1, 1}), 1);
  EXPECT_TRUE(manager->IsRemoved({1, 1}));
  Break({-1, 0});
  EXPECT_EQ(WallsAt({-1, 1}), 0);
  EXPECT_EQ(What({-2, 0}), "tile");
}

TEST_F(TileTest, HpComesFromTheTemplateIndexOrTheOverride) {
  struct Case {
    int32_t TileType;
    std::optional<float> Override;
    float Hp;
    const char* Template;
  };
  // StartHp 3, multiplier 2, three templates: types 1 and 4 share the first.
  const Case cases[] = {{1, std::nullopt, 3, "TileA"}, {2, std::nullopt, 5, "TileB"}, {3, std::nullopt, 7, "TileC"},
                        {4, std::nullopt, 3, "TileA"}, {3, 0.5f, 0.5f, "TileC"},      {1, 40.0f, 40, "TileA"}};
  // Without an override the HP is the start HP plus the multiplier times the template index: type
  // 3 has index 2, so 3 + 2 x 2 = 7, while type 4 wraps round to index 0 and gets 3. An override
  // replaces the HP as it stands, and the type still picks the template.
  for (const Case& c : cases) {
    SetUp();
    gameplay.tileHpMultiplier = 2.0f;
    map.SetAt({true, c.TileType, c.Override}, {0, -1});
    StartManager();
    const TileController& tile = manager->GetTileControllerAt({0, -1});
    EXPECT_FLOAT_EQ(tile.Hp(), c.Hp) << c.TileType;
    EXPECT_FLOAT_EQ(tile.MaxHp(), c.Hp);
    EXPECT_EQ(tile.GetGameObject().Name(), c.Template);
    TearDown();
  }
}

TEST_F(TileTest, WalkableCellWithoutTileTypeShowsTheFirstKindWithOneWarning) {
  Fill({-2, -2}, {2, 0}, 0);
  Engine::LogCapture log;
  StartManager();
  EXPECT_EQ(manager->GetTileControllerAt({1, 0}).GetGameObject().Name(), "TileA");
  EXPECT_FLOAT_EQ(manager->GetTileControllerAt({1, 0}).Hp(), 3.0f);
  // Start-up shows three cells without a type, at (-1, 0), (0, -1) and (1, 0), yet the warning is
  // given once, not per cell.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(TileTest, DepositsReleaseTheirQuantityAtTheirCell) {
  struct Case {
    int32_t Quantity;
    size_t PickUps;
  };
  for (const Case c : {Case{3, 3u}, Case{0, 0u}}) {
    SetUp();
    Fill({-3, -3}, {3, 0});
    Deposit({0, -1}, c.Quantity);
    StartManager();
    TileController& tile = manager->GetTileControllerAt({0, -1});
    auto* deposit = tile.GetGameObject().GetComponentInChildren<TileResourceController>();
    ASSERT_NE(deposit, nullptr) << "the deposit hangs inside its tile";
    EXPECT_EQ(deposit->TileResourceData(), &resources.tileResources[0]);
    EXPECT_EQ(manager->GetTileControllerAt({1, 0}).GetGameObject().GetComponentInChildren<TileResourceController>(),
              nullptr);
    Break({0, -1});
    EXPECT_EQ(pickUpManager->ActivePickUps().size(), c.PickUps);
    for (const auto& pickUp : pickUpManager->ActivePickUps())
      EXPECT_LT(glm::distance(pickUp.PickUp->GetTransform().Position(), glm::vec3(0, -1, 0)), 0.5f);
    // The pointer taken before the break can still be read because the deposit is switched off and
    // pooled, not destroyed.
    EXPECT_FALSE(deposit->GetGameObject().ActiveSelf()) << "the deposit went back to its pool";
    // The burst and the sound play whatever the quantity.
    EXPECT_EQ(depositSound.Plays, 1) << c.Quantity;
    auto* burst = Engine::SceneManager::FindObjectOfType<TileBreakVfxController>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->mainParticle->startColor, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(burst->mainParticle->IsAlive());
    // The particles themselves carry the deposit's colour, not whatever the pooled burst held.
    ASSERT_GT(burst->mainParticle->ParticleCount(), 0);
    for (int i = 0; i < burst->mainParticle->ParticleCount(); ++i)
      EXPECT_EQ(glm::vec4(burst->mainParticle->GetParticle(i).StartColor), glm::vec4(1, 0, 0, 1));
    TearDown();
  }
}

TEST_F(TileTest, CoversFillTheWindowAroundNewTilesBelowGroundOnly) {
  visibleArea = {5, 3};
  Fill({-8, -8}, {8, 0});
  StartManager();
  // Windows of 5 x 3 around (-1, 0), (0, -1) and (1, 0), cut at y = 0.
  for (int32_t y = -2; y <= 1; ++y)
    for (int32_t x = -4; x <= 4; ++x) {
      const IntVec2 cell{x, y};
      // The windows around (-1, 0) and (1, 0) span x from -3 to 1 and from -1 to 3, together -3 to
      // 3 in rows -1 and 0. Row -2 is reached only from (0, -1), whose window spans x from -2 to
      // 2.
      const bool inWindow = (y >= -1 && y <= 0 && (x >= -3 && x <= 3)) || (y == -2 && x >= -2 && x <= 2);
      const bool expected = inWindow && y <= 0 && !manager->IsRevealed(cell) && cell != IntVec2::Zero;
      EXPECT_EQ(manager->UnknownTileAt(cell) != nullptr, expected) << cell;
      EXPECT_FALSE(manager->UnknownTileAt(cell) && manager->IsRevealed(cell)) << cell;
    }
  Break({0, -1});
  EXPECT_EQ(manager->UnknownTileAt({0, -2}), nullptr) << "a new tile takes its cell's cover";
  // The window of the new tile at (0, -2) reaches one row further down, to y = -3, which no window
  // covered before.
  EXPECT_NE(manager->UnknownTileAt({0, -3}), nullptr);
}

TEST_F(TileTest, HiddenCoversAreStillTrackedAndTakenAway) {
  unknownTileEnabled = false;
  Fill({-3, -3}, {3, 0});
  StartManager();
  // With covers disabled the object still exists and is registered for its cell, only inactive, so
  // the bookkeeping is the same as with visible covers.
  Engine::GameObject* cover = manager->UnknownTileAt({0, -2});
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(cover->ActiveSelf());
  Break({0, -1});
  EXPECT_EQ(manager->UnknownTileAt({0, -2}), nullptr);
  EXPECT_TRUE(manager->IsRevealed({0, -2}));
}

// Otherwise the cave's side would have a hole with no collider wherever it meets a chunk the
// generator never wrote.
TEST_F(TileTest, CellsOutsideTheMapBecomeWallsAndStillRefreshCovers) {
  Fill({0, -3}, {3, 0}); // x < 0 lies outside every written chunk
  StartManager();
  EXPECT_EQ(What({-1, 0}), "removed");
  EXPECT_EQ(WallsAt({-1, 0}), 1);
  EXPECT_EQ(TakeEvents(), (Events{"revealed (0, -1)", "revealed (1, 0)"})) << "walls raise no event";
  // Of the start-up cells only (-1, 0) has a 3 x 3 window reaching x = -2; the one around (0, -1)
  // ends at x = -1. A cover here therefore proves that a wall lays its window too.
  EXPECT_NE(manager->UnknownTileAt({-2, -1}), nullptr) << "the window around (-1, 0) was laid";
  Break({0, -1});
  EXPECT_EQ(WallsAt({-1, -1}), 1);
  EXPECT_EQ(manager->UnknownTileAt({-1, -1}), nullptr) << "the wall took its cell's cover";
}

TEST_F(TileTest, RevealMapFillsOnlyCellsNeitherLiveNorRemoved) {
  Fill({-2, -3}, {2, 0});
  Wall({2, -3});
  StartManager();
  Break({0, -1});
  TakeEvents();
  manager->RevealMap();
  const Events events = TakeEvents();
  // 20 cells: start, broken, the wall and 5 live ones are skipped.
  EXPECT_EQ(events.size(), 20u - 8u);
  EXPECT_EQ(events.front(), "revealed (-2, -3)") << "bottom row first";
  // The 5 tiles live before the call plus the 12 new ones make 17, which is also the 19 walkable
  // cells less the start and the broken one.
  EXPECT_EQ(manager->ActiveTileCount(), 17u);
  // This wall is no neighbour of the cells opened so far, so it was placed by RevealMap, which
  // raised no event for it.
  EXPECT_EQ(WallsAt({2, -3}), 1);
  for (const auto& e : events) EXPECT_EQ(e.rfind("revealed", 0), 0u) << e;
}

TEST_F(TileTest, ConfigurationAndLookupErrors) {
  Fill({-2, -2}, {2, 0});
  StartManager();
  // The start cell is removed, so it has no tile to return, and the second cell lies far below the
  // filled rows; both lookups throw instead of giving back an empty result.
  EXPECT_THROW((void)manager->GetTileControllerAt({0, 0}), std::out_of_range);
  EXPECT_THROW((void)manager->GetTileControllerAt({0, -1 - 100}), std::out_of_range);

  TearDown();
  SetUp();
  Engine::GameObject::Destroy(&prePopulated->GetGameObject());
  Frame();
  EXPECT_THROW(StartManager(), std::logic_error);

  TearDown();
  SetUp();
  tileConfig.tiles.clear();
  EXPECT_THROW(StartManager(), std::logic_error);

  TearDown();
  SetUp();
  // The deposit kind still names "Ore", which no pick-up kind offers now. No deposit is placed in
  // this map, so the mismatch is found at start-up and not when a deposit breaks.
  pickUps.kinds.clear();
  EXPECT_THROW(StartManager(), std::logic_error);
}
