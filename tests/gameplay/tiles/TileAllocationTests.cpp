#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/Random.h"
#include "tests/gameplay/tiles/TileFixture.h"
#include "tests/support/AllocationCounter.h"

using namespace Gameplay;
using TileTests::TileTest;

// Digging a column beside an open shaft: each break hands its tile and cover back to the
// pools and takes one of each for the next cell out, so warm pools serve the whole path.
// The deposits sit where the tile that held one moves on to. Breaks come ten frames apart,
// as the drill deals them, so bursts and sounds recycle too.
class TileAllocationTest : public TileTest {
protected:
  void DigShaftThenMeasureColumn(int framesPerBreak) {
    // Sound lengths vary with their random pitch, and with them how many emitters overlap.
    Engine::Random::Seed(7);
    Fill({-8, -30}, {8, 0});
    Deposit({0, -3}, 0);
    Deposit({1, -8}, 0);
    Deposit({2, -8}, 0);
    recordEvents = false;
    StartManager();
    for (int32_t y = -1; y >= -12; --y) BreakAndWait({0, y}, framesPerBreak);
    for (int32_t y = -1; y >= -4; --y) BreakAndWait({1, y}, framesPerBreak);

    TestSupport::AllocationCounter counter;
    for (int32_t y = -5; y >= -10; --y) BreakAndWait({1, y}, framesPerBreak);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_TRUE(manager->IsRevealed({2, -8}));
  }

  void BreakAndWait(IntVec2 cell, int frames) {
    Break(cell);
    for (int i = 0; i < frames; ++i) Frame();
  }
};

TEST_F(TileAllocationTest, DiggingAlongWarmPoolsAllocatesNothing) { DigShaftThenMeasureColumn(10); }

// The game's own tiles: views, colliders, fog, deposit visuals, bursts and sounds, one break
// every ten frames as the drill does.
TEST_F(TileAllocationTest, TheGamesTilesDigWithoutAllocating) {
  Content::RegisterTileTemplates();
  tileConfig.tiles = {"SandstoneTile"};
  tileConfig.unbreakableTile = Content::TileTemplateNames::UnbreakableTile;
  tileConfig.unknownTile = Content::TileTemplateNames::UnknownTile;
  resources.tileResources[0].tileResourceTemplate = "CopperDeposit";
  DigShaftThenMeasureColumn(10);
}
