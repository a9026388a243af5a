/*
 * Loads the real gameplay scene without a display and follows its objective from the start of play
 * to the win. The manager, the progress line and the UI frame come from the injector, so the
 * scene's own bindings are tested as well.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/objectives/BreakTileObjectiveController.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "gameplay/objectives/screens/BreakTileObjectiveScreen.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "gameplay/run/GameInfo.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {
using TestSupport::HeadlessGame;

// The shipped gameplay scene starts the run's objective (the first one, marked blocks) once
// play begins; its briefing reads the same objective.
TEST(ObjectiveSceneTest, PlayStartsTheRunsObjectiveWithItsLineAndScreen) {
  HeadlessGame game{"objective-scene"};
  game.Load("GameplayScene");
  auto* manager = HeadlessGame::Injector().Get<Gameplay::ObjectiveManager>();
  ASSERT_NE(manager, nullptr);
  // The objective does not exist right after loading; these frames let the scene get as far as
  // play.
  game.Frames(240);
  auto* blocks = dynamic_cast<Gameplay::BreakTileObjectiveController*>(manager->Objective());
  ASSERT_NE(blocks, nullptr);
  // Three targets must agree with the 0/3 on the line and the number in the briefing.
  EXPECT_EQ(blocks->TargetPositions().size(), 3u);
  auto* line = HeadlessGame::Injector().Get<Gameplay::UI::ObjectiveProgressController>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->descriptionText->Text(), "<sprite name=star>0/3");
  auto& frame = *HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>();
  EXPECT_TRUE(frame.Get<Gameplay::UI::BreakTileObjectiveScreen>().IsOpened());

  auto& briefing = frame.Open<Gameplay::ObjectiveScreen>();
  EXPECT_EQ(briefing.objectiveText->Text(), "Find and Destroy 3 enemy blocks");
  int go = 0;
  // Subscribed before the click, as the event is raised during it.
  briefing.OnGo.Subscribe([&go] { ++go; });
  briefing.okButton->OnClick.Raise();
  EXPECT_EQ(go, 1);

  // The result is read without another frame, so the win must reach the run's record within this
  // call.
  manager->ForceWin();
  EXPECT_EQ(HeadlessGame::Injector().Get<Gameplay::GameInfo>()->GameResult, Gameplay::GameResult::Win);
}

} // namespace
