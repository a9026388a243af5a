/*
 * Checks the parts that objectives of different kinds share: looking records up in the configured
 * list, describing them in a line of text, formatting durations, and the manager that turns the
 * chosen record into a running controller. The first three tests work on plain records and
 * functions without a game. The last two use the fixture, where a map is filled and a run started
 * before a controller is made. The manager test depends on its order of steps, because it
 * withholds the run's record at first and binds it later.
 */
#include "gameplay/objectives/BreakTileObjectiveData.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/objectives/ReachDepthObjectiveData.h"
#include "gameplay/objectives/TileCountObjectiveData.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "gameplay/objectives/TimeObjectiveData.h"
#include "gameplay/objectives/TimerText.h"
#include "gameplay/objectives/WaveCountObjectiveData.h"
#include "tests/gameplay/objectives/ObjectiveFixture.h"

#include <stdexcept>

using namespace Gameplay;
using ObjectiveTests::ObjectiveTest;

namespace {

TEST(ObjectiveConfigDataTest, AnObjectiveIsKnownByItsPlaceAndItsIdentity) {
  ObjectiveConfigData config;
  config.objectives.push_back(std::make_unique<ReachDepthObjectiveData>());
  config.objectives.push_back(std::make_unique<TimeObjectiveData>());
  // Has the same default contents as the first entry but another address, so a lookup that
  // compared values would wrongly return 0.
  const ReachDepthObjectiveData lookalike;
  EXPECT_EQ(config.GetObjectiveIndex(config.objectives[1].get()), 1);
  EXPECT_EQ(config.GetObjectiveIndex(&lookalike), -1) << "an equal record elsewhere is not in the list";
  EXPECT_EQ(&config.GetObjectiveAt(0), config.objectives[0].get());
  // With two entries, 2 is the first index past the end. A negative index must throw as well, not
  // wrap round to a huge unsigned one.
  EXPECT_THROW(config.GetObjectiveAt(2), std::out_of_range);
  EXPECT_THROW(config.GetObjectiveAt(-1), std::out_of_range);
}

TEST(ObjectiveDescriptionTest, EachKindDescribesItselfInOneLine) {
  BreakTileObjectiveData one, three;
  one.quantity = 1;
  three.quantity = 3;
  ReachDepthObjectiveData depth;
  depth.depth = 20;
  TileCountObjectiveData quarter, eighth, share;
  quarter.normalizedCount = 0.25f;
  eighth.normalizedCount = 0.125f;
  // 0.15 has no exact float form, so this case shows that the text is rounded to 15% while the
  // 12.5% above keeps its half.
  share.normalizedCount = 0.15f;
  TileResourceObjectiveData missing;
  missing.quantity = 5;
  missing.resourceName = "crystals";
  TimeObjectiveData time;
  // The field is in minutes: 2.5 gives 150 seconds, shown as 2m30s.
  time.time = 2.5f;
  WaveCountObjectiveData waves;
  waves.waveCount = 4;
  const std::pair<const ObjectiveData*, const char*> cases[] = {
      {&one, "Find and Destroy 1 enemy block"},
      {&three, "Find and Destroy 3 enemy blocks"},
      {&depth, "Reach 20m deep"},
      {&quarter, "Break 25% of the Cave"},
      {&eighth, "Break 12.5% of the Cave"},
      {&share, "Break 15% of the Cave"},
      {&missing, "Find the 5 missing crystals"},
      {&time, "Survive for 2m30s"},
      {&waves, "Survive 4 waves!"},
  };
  for (const auto& [data, text] : cases) EXPECT_EQ(data->GetDescription(), text);
}

TEST(TimerTextTest, ShowsTwoUnitsFromTheLargestItFills) {
  // 90061 seconds is 1d 1h 1m 1s and is cut after two units. A zero second unit stays, as in 3m0s,
  // and negative times show as 0s.
  const std::pair<double, const char*> cases[] = {
      {150.0, "2m30s"}, {180.0, "3m0s"}, {45.0, "45s"}, {5400.0, "1h30m"}, {90061.0, "1d1h"}, {0.4, "0s"}, {-3.0, "0s"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerText(seconds, 2), text) << seconds;
}

// The manager waits frame after frame for the run's record, then makes the objective it names
// and forwards every completion.
TEST_F(ObjectiveTest, RunWaitsForTheRunsRecordThenMakesItsObjective) {
  Fill({-1, -1}, {1, 0});
  StartRun();
  // Takes the record away again, so that Run has something to wait for.
  Injector().Unbind(&gameInfo);
  ObjectiveConfigData config;
  config.objectives.push_back(std::make_unique<ReachDepthObjectiveData>());
  config.objectives.push_back(std::make_unique<TimeObjectiveData>());
  auto* manager = Engine::GameObject::Create("ObjectiveManager")->AddComponent<ObjectiveManager>();
  manager->objectiveConfigData = &config;
  Injector().Inject(manager);
  int completions = 0;
  manager->OnComplete.Subscribe([&completions] { ++completions; });
  EXPECT_EQ(manager->GetNormalizedProgress(), 0.0f) << "nothing is achieved before the objective exists";
  // With no objective yet this must do nothing; the count of exactly one completion at the end
  // covers this call too.
  manager->ForceWin();

  manager->Run();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(manager->Objective(), nullptr);
  // Set before the record is bound, since the manager may read it as soon as it finds the record.
  // Index 1 picks the second entry, so a manager that just took the first would fail.
  gameInfo.objectiveIndex = 1;
  Injector().Bind(&gameInfo);
  Frame();
  ASSERT_NE(dynamic_cast<TimeObjectiveController*>(manager->Objective()), nullptr);
  EXPECT_EQ(&manager->Objective()->GetGameObject().GetTransform().Parent()->GetGameObject(), &manager->GetGameObject());

  manager->ForceWin();
  // The extra frames would reveal a completion that is raised again.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(manager->GetNormalizedProgress(), 1.0f);
}

TEST_F(ObjectiveTest, AControllerRefusesARecordOfAnotherKind) {
  Fill({-1, -1}, {1, 0});
  StartRun();
  TimeObjectiveData time;
  TimeObjectiveController& controller = Begin<TimeObjectiveController>(time);
  const ReachDepthObjectiveData depth;
  // Initialize accepts a record of a different kind at compile time, so the mismatch can only show
  // at run time, as the exception of a failed reference cast.
  EXPECT_THROW(controller.Initialize(&depth), std::bad_cast);
}

} // namespace
