/*
 * Checks how the break-tile objective places its targets and counts them down. Each test lays out
 * rooms first, then calls StartRun() and begins the objective, which chooses its target cells
 * among those rooms. Breaking tiles then drives the progress, the description line, the bars over
 * revealed targets and the completion event.
 */
#include "engine/core/Log.h"
#include "gameplay/objectives/BreakTileObjectiveData.h"
#include "gameplay/objectives/screens/BreakTileObjectiveScreen.h"
#include "tests/gameplay/objectives/ObjectiveFixture.h"

#include <set>

using namespace Gameplay;
using ObjectiveTests::ObjectiveTest;

namespace {

class BreakTileTest : public ObjectiveTest {
protected:
  // Three rooms down a shaft under the start: rows -2..-4, -5..-7 and -8..-10; the deepest room
  // reaches row -10.
  void ThreeRooms() {
    Fill({-1, -1}, {1, 0});
    Room({-1, -4}, {1, -2});
    Room({-1, -7}, {1, -5});
    Room({-1, -10}, {1, -8});
  }
  // The depths are fractions of the cave's depth, and the defaults span all of it. The multiplier
  // of 7 makes a target's HP easy to recognise. Tests hold the returned pointer for as long as the
  // objective runs.
  static std::unique_ptr<BreakTileObjectiveData> Data(int32_t quantity, float top = 0.0f, float bottom = 1.0f) {
    auto data = std::make_unique<BreakTileObjectiveData>();
    data->tileController = "Marked";
    data->fontSpriteName = "star";
    data->quantity = quantity;
    data->minNormalizedDepth = top;
    data->maximumNormalizedDepth = bottom;
    data->multiplier = 7.0f;
    return data;
  }
  UI::BreakTileObjectiveScreen& Screen() { return frame->Get<UI::BreakTileObjectiveScreen>(); }
};

TEST_F(BreakTileTest, TargetsGoOnePerRoomIntoHiddenCellsOfTheBandAsMarkedTiles) {
  ThreeRooms();
  StartRun();
  const auto data = Data(2, 0.3f, 1.0f); // rows -3 down: the two deeper rooms
  auto& objective = Begin<BreakTileObjectiveController>(*data);
  ASSERT_EQ(objective.TargetPositions().size(), 2u);
  std::set<int32_t> roomsUsed;
  for (IntVec2 cell : objective.TargetPositions()) {
    EXPECT_LE(cell.y, -5) << "the band starts at row floor(0.3 * -10) = -3, which the first room pokes above";
    // Turns a row into a room index: rows -5 to -7 give 1 and rows -8 to -10 give 2. Two different
    // values therefore mean one target in each room.
    roomsUsed.insert((-cell.y - 2) / 3);
    TileInfo info;
    ASSERT_TRUE(map.TryGet(cell, info));
    EXPECT_EQ(info, (TileInfo{true, -1, 7.0f})) << "the objective tile, HP: no stat (1) times the multiplier";
  }
  EXPECT_EQ(roomsUsed.size(), 2u);
  EXPECT_EQ(description->Text(), "<sprite name=star>0/2");
}

TEST_F(BreakTileTest, RevealedTargetsCarryABarUntilTheyBreakAndTheLastOneWins) {
  ThreeRooms();
  StartRun();
  const auto data = Data(2);
  auto& objective = Begin<BreakTileObjectiveController>(*data);
  const std::vector<IntVec2> targets = objective.TargetPositions();
  ASSERT_EQ(targets.size(), 2u);
  manager->RevealMap();
  EXPECT_EQ(Screen().BarCount(), 2u) << "only targets get a bar";
  EXPECT_EQ(manager->GetTileControllerAt(targets[0]).Hp(), 7.0f);

  IntVec2 other{-1, -3};
  // Both cells lie in the first room, and a room holds at most one target, so one of the two is
  // sure to be an ordinary tile.
  if (objective.IsTargetTile(other)) other = {1, -3};
  Break(other);
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.0f);

  Break(targets[0]);
  EXPECT_EQ(Screen().BarCount(), 1u);
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 0.5f);
  EXPECT_EQ(description->Text(), "<sprite name=star>1/2");
  // Progress at one half must not raise the completion event; only the last target does.
  EXPECT_EQ(completions, 0);
  Break(targets[1]);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(objective.GetNormalizedProgress(), 1.0f);
}

// A room whose every cell is seen is used up without a target; running out of rooms leaves
// what was placed and an objective that cannot complete.
TEST_F(BreakTileTest, TooFewRoomsLogTheErrorAndKeepWhatWasPlaced) {
  Fill({-1, -1}, {1, 0});
  Room({-1, -1}, {1, -1}); // beside and under the start: (0, -1) is live, its neighbours removed or live
  Room({-1, -4}, {1, -2});
  StartRun();
  // Opens all three cells of the upper room, which leaves just the lower one for two requested
  // targets. The single target must therefore lie at row -2 or deeper.
  Break({0, -1});
  Break({-1, -1});
  Break({1, -1});
  // Has to exist before Begin(), whose frame places the targets and logs the error.
  Engine::LogCapture log;
  const auto data = Data(2);
  auto& objective = Begin<BreakTileObjectiveController>(*data);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Not enough room to populate currency"));
  ASSERT_EQ(objective.TargetPositions().size(), 1u);
  EXPECT_LE(objective.TargetPositions()[0].y, -2);
  EXPECT_FALSE(frame->IsCreated(Engine::TypeKeyOf<UI::BreakTileObjectiveScreen>())) << "no screen opens";
  manager->RevealMap();
  Break(objective.TargetPositions()[0]);
  EXPECT_EQ(completions, 0) << "no subscription was made";
}

TEST_F(BreakTileTest, NoTargetsMeanNoProgressRatherThanZeroOverZero) {
  ThreeRooms();
  StartRun();
  const auto data = Data(0);
  auto& objective = Begin<BreakTileObjectiveController>(*data);
  EXPECT_TRUE(objective.TargetPositions().empty());
  // Zero divided by zero would be NaN, which compares equal to nothing, so this check rules it out
  // too.
  EXPECT_EQ(objective.GetNormalizedProgress(), 0.0f);
  EXPECT_EQ(description->Text(), "<sprite name=star>0/0");
  objective.ForceWin();
  EXPECT_EQ(completions, 1) << "the debug win completes this kind too";
}

} // namespace
