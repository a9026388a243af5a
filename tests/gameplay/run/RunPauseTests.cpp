/*
 * Checks that time stands still while a pausing screen is open and runs again once none is left.
 * The fixture loads the gameplay scene, waits out the intro and confirms the briefing, so tests
 * start in running play. Back is sent as an Escape key event, and the time scale, zero or one,
 * tells whether play is held. Screens stack: Back closes the one on top and leaves the one below
 * open.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/ui/Button.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using Gameplay::HowToPlayScreen;
using Gameplay::UI::PauseMenuScreen;
using TestSupport::HeadlessGame;

// The shipped gameplay scene, headless, once play has begun and the briefing is confirmed.
class RunPauseTest : public ::testing::Test {
protected:
  HeadlessGame game{"run-pause"};

  void SetUp() override {
    game.Load("GameplayScene");
    game.Frames(240);
    Screen<Gameplay::ObjectiveScreen>().okButton->OnClick.Raise();
    game.Frame();
  }

  static Kiv::UiFramework::UIFrame& Frame() { return *HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>(); }
  template <class TScreen> static TScreen& Screen() { return Frame().Get<TScreen>(); }

  // Escape down for a frame, then up: the desktop's back, as the phone's back gesture is.
  static void PressBack() {
    // Starts from a zeroed event, so only the fields set here carry a value; the same event is
    // then sent again as the release.
    SDL_Event key{};
    key.type = key.key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.keysym.sym = SDLK_ESCAPE;
    Engine::Detail::HandleInputEvent(key);
    HeadlessGame::Frame();
    key.type = key.key.type = SDL_KEYUP;
    Engine::Detail::HandleInputEvent(key);
    HeadlessGame::Frame();
  }
};

TEST_F(RunPauseTest, EscapeOpensThePauseMenuAndAgainResumes) {
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  PressBack();
  EXPECT_TRUE(Screen<PauseMenuScreen>().IsOpened());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  // Compared exactly afterwards: ten frames run, but not even a fraction of a second may pass in
  // game time.
  const double frozenAt = Engine::Time::TimeSinceStart();
  game.Frames(10);
  EXPECT_EQ(Engine::Time::TimeSinceStart(), frozenAt);

  PressBack();
  EXPECT_FALSE(Screen<PauseMenuScreen>().IsOpened());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The help opens over the pause menu; closing either alone leaves play still.
TEST_F(RunPauseTest, PlayStaysStillUntilTheLastPausingScreenCloses) {
  PressBack();
  Screen<PauseMenuScreen>().helpButton->OnClick.Raise();
  auto& help = Screen<HowToPlayScreen>();
  ASSERT_TRUE(help.IsOpened());
  EXPECT_TRUE(help.autoGrabDescription->ActiveSelf()) << "the shipped tuning grabs by itself";
  EXPECT_FALSE(help.manualGrabDescription->ActiveSelf());

  // Closes only the help on top. The pause menu below it still holds time at zero.
  PressBack();
  EXPECT_FALSE(help.IsOpened());
  EXPECT_TRUE(Screen<PauseMenuScreen>().IsOpened());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  // Time runs again within the press itself, with no frame in between.
  Screen<PauseMenuScreen>().resumeButton->OnClick.Raise();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(RunPauseTest, LeavingTheSceneWhilePausedLetsTimeRunAgain) {
  PressBack();
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  // The pause menu is not closed first, so the scene change has to release time; otherwise the
  // home scene would start frozen.
  game.Load("HomeScene");
  game.Frame();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
