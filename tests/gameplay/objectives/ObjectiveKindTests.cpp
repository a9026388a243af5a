/*
 * Plays the depth, tile count, resource and time objectives through small carved maps and compares
 * progress, completions and the text on show. A test carves its cells or rooms first, then starts
 * the run, and only then begins the objective, which takes its targets from that map. Afterwards
 * it breaks tiles, changes currency balances or runs frames, and reads the effect from the
 * controller, the fixture's completion counter and the description label.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/objectives/ReachDepthObjectiveData.h"
#include "gameplay/objectives/TileCountObjectiveData.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "gameplay/objectives/TimeObjectiveData.h"
#include "gameplay/objectives/screens/TileResourceObjectiveScreen.h"
#include "gameplay/objectives/screens/TimeObjectiveScreen.h"
#include "lib/currency/CurrencyData.h"
#include "tests/gameplay/objectives/ObjectiveFixture.h"

using namespace Gameplay;
using ObjectiveTests::ObjectiveTest;

namespace {

// A shaft three cells wide from the start down to row -25.
class ShaftTest : public ObjectiveTest {
protected:
  void SetUp() override {
    ObjectiveTest::SetUp();
    // Both corners are included: 3 columns by 26 rows make 78 cells, the number the tile count
    // test reckons with.
    Fill({-1, -25}, {1, 0});
  }
};

TEST_F(ShaftTest, ReachDepthFollowsTheDeepestBreakAndCompletesAtTheTargetRow) {
  StartRun();
  auto data = std::make_unique<ReachDepthObjectiveData>();
  data->depth = 20;
  data->fontSpriteName = "drill";
  auto& objective = Begin<ReachDepthObjectiveController>(*data);
  EXPECT_EQ(description->Text(), "<sprite name=drill>-20m");
  manager->RevealMap();
  Break({0, -19});
  // Row -19 of a target of 20 gives 19 / 20 = 0.95.
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.95f);
  EXPECT_EQ(completions, 0);
  Break({0, -5});
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.95f) << "a shallower break changes nothing";
  // The target row itself counts as reached.
  Break({0, -20});
  EXPECT_EQ(completions, 1);
  Break({1, -22});
  EXPECT_EQ(completions, 2) << "every break at or below the target completes again";
}

// With the start cell excluded, a cave of one walkable cell leaves nothing to break: the first
// break meets the target, and before it the progress is 0, not 0/0.
TEST_F(ObjectiveTest, TileCountWithATargetOfNoTilesCompletesOnTheFirstBreak) {
  // Two cells, less the start cell, leave one: floor(0.4 * 1) = 0 tiles to break.
  Fill({0, -1}, {0, 0});
  StartRun();
  auto data = std::make_unique<TileCountObjectiveData>();
  data->normalizedCount = 0.4f;
  data->fontSpriteName = "ore";
  auto& objective = Begin<TileCountObjectiveController>(*data);
  EXPECT_EQ(objective.TargetCount(), 0);
  EXPECT_EQ(objective.GetNormalizedProgress(), 0.0f);
  EXPECT_EQ(description->Text(), "<sprite name=ore>40%");
  Break({0, -1});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(objective.GetNormalizedProgress(), 1.0f);
}

TEST_F(ShaftTest, TileCountCountsEveryBreakAgainstTheShareOfTheCave) {
  StartRun();
  auto data = std::make_unique<TileCountObjectiveData>();
  data->normalizedCount = 0.05f; // floor(0.05 * (78 - 1)) = 3
  auto& objective = Begin<TileCountObjectiveController>(*data);
  ASSERT_EQ(objective.TargetCount(), 3);
  Break({0, -1});
  Break({0, -2});
  // Two of the three tiles needed are broken. The target is rounded down from 3.85, so the third
  // break completes it.
  EXPECT_NEAR(objective.GetNormalizedProgress(), 2.0f / 3.0f, 1e-6f);
  EXPECT_EQ(completions, 0);
  Break({0, -3});
  EXPECT_EQ(completions, 1);
}

class TileResourceTest : public ObjectiveTest {
protected:
  void SetUp() override {
    ObjectiveTest::SetUp();
    gem.Uid = "gem";
    // Ties the first pick-up kind to the gem currency; the objective finds the currency to watch
    // by way of this entry.
    pickUps.items.push_back({&pickUps.kinds.front(), &gem});
  }
  // The default depth of 0 admits rooms at any depth.
  std::unique_ptr<TileResourceObjectiveData> Data(int32_t quantity, float minDepth = 0.0f) {
    auto data = std::make_unique<TileResourceObjectiveData>();
    data->tileResourceData = &resources.tileResources.front();
    data->quantity = quantity;
    data->resourceName = "gems";
    data->minNormalizedDepth = minDepth;
    data->fontSpriteName = "gem";
    return data;
  }
  Kiv::Currency::CurrencyData gem;
};

// Deposits spread over every room before any room gets a second.
TEST_F(TileResourceTest, PlacementPassesSpreadTheDepositsOverTheRooms) {
  // Room 0 covers rows -3 to -2, room 1 rows -6 to -5, and so on down to row -12. The row left
  // between neighbours keeps the rooms apart.
  for (int32_t room = 0; room < 4; ++room) Room({-1, -3 - 3 * room}, {1, -2 - 3 * room});
  StartRun();
  auto data = Data(5);
  auto& objective = Begin<TileResourceObjectiveController>(*data);
  EXPECT_EQ(resourceMap.Count(), 5u);
  for (const RoomInfo& room : rooms.RoomInfos()) {
    int inRoom = 0;
    for (IntVec2 cell : room.Positions()) inRoom += resourceMap.Contains(cell) ? 1 : 0;
    // Five deposits over four rooms: the first pass puts one in each, the second places the one
    // left over. So a room ends with one or two.
    EXPECT_GE(inRoom, 1);
    EXPECT_LE(inRoom, 2);
  }
  EXPECT_EQ(objective.Currency(), &gem);
  EXPECT_EQ(description->Text(), "<sprite name=gem>0/5");
}

TEST_F(TileResourceTest, TheBalanceOfTheResourceDrivesProgressAndCompletion) {
  Room({-1, -4}, {1, -2});
  StartRun();
  auto data = Data(5);
  auto& objective = Begin<TileResourceObjectiveController>(*data);
  auto& screen = frame->Get<UI::TileResourceObjectiveScreen>();
  EXPECT_TRUE(screen.IsOpened());
  currencies->ChangeCurrency("gem", 3.0f);
  // A different currency must leave the objective alone; only the 3 gems count, 3 / 5 = 0.6.
  currencies->ChangeCurrency("copper", 9.0f);
  EXPECT_EQ(description->Text(), "<sprite name=gem>3/5");
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.6f);
  EXPECT_EQ(completions, 0);
  currencies->ChangeCurrency("gem", -1.0f);
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.4f) << "spending the resource lowers the progress";
  // Winning by force goes through the balance: it is raised from 2 to the 5 required, and
  // completion is raised once.
  objective.ForceWin();
  EXPECT_EQ(currencies->GetValue("gem"), 5.0f);
  EXPECT_EQ(completions, 1);
}

// A pass that places nothing would repeat for ever.
TEST_F(TileResourceTest, WithoutARoomBelowTheDepthPlacingStopsWithOneWarning) {
  Room({-1, -4}, {1, -2});
  Fill({-1, -20}, {1, -5}); // carved, but in no room
  // The cell at row -20 sets the depth of the cave, so a minimum of 0.5 means row -10. The first
  // room ends at row -4 and is too shallow.
  rooms.AddRoom(RoomInfo(2, {{0, -20}}));
  StartRun();
  // Capturing starts before the objective begins, because the deposits are placed, and the warning
  // logged, during Begin.
  Engine::LogCapture log;
  auto data = Data(3, 0.5f); // rows -10 and deeper: only the one-cell room, and it takes one
  Begin<TileResourceObjectiveController>(*data);
  EXPECT_EQ(resourceMap.Count(), 1u);
  // The first pass fills the single cell and the second finds no place, which ends the loop. The
  // shortfall of two is reported in one message.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Placed 1 of 3 missing gems"));
}

TEST_F(ObjectiveTest, TheTimeObjectiveCountsGameTimeAndCompletesOnce) {
  Fill({-1, -1}, {1, 0});
  StartRun();
  auto data = std::make_unique<TimeObjectiveData>();
  data->time = 0.025f; // 1.5 s
  auto& objective = Begin<TimeObjectiveController>(*data);
  auto& screen = frame->Get<UI::TimeObjectiveScreen>();
  // The remaining 1.5 s is rounded down to whole seconds.
  EXPECT_EQ(screen.bar.progressText->Text(), "1s");
  Engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(completions, 0) << "the clock stands still while the game is paused";
  Engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 40; ++i) Frame();
  // 40 frames of 0.02 s are 0.8 s, about 0.53 of the target. The tolerance of 0.03 allows for
  // roughly two frames.
  EXPECT_NEAR(objective.GetNormalizedProgress(), 40 * 0.02f / 1.5f, 0.03f);
  // Brings the clock to 2 s, half a second past the target, so a second completion or progress
  // above 1 would show up here.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(objective.Enabled());
  EXPECT_EQ(objective.GetNormalizedProgress(), 1.0f) << "the clock stops at the target";
  EXPECT_EQ(screen.bar.progressText->Text(), "0s");
}

} // namespace
