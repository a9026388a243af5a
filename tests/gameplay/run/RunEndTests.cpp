/*
 * Plays the gameplay scene to its different endings and checks the result, the end screen and the
 * pay. The scene is loaded twice: the first load creates the record of the run's choices, the test
 * fills it in, and the second load in Play reads it. An ending stores the result, opens its screen
 * and stops time; pressing Continue pays the rewards and, a frame later, the home scene is active
 * with time running again. Choices must therefore be set before Play, and pay can be checked only
 * after Continue.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/hud/GameCompleteScreen.h"
#include "gameplay/hud/GameOverScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "gameplay/run/GameInfo.h"
#include "lib/config/ConfigError.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Gameplay::GameCompleteScreen;
using Gameplay::GameOverScreen;
using Gameplay::GameResult;
using TestSupport::HeadlessGame;

// objectives.json's four minutes of holding out.
constexpr int HoldOut = 4;

// A run of the shipped gameplay scene, headless, with 40 coins and 6 copper to earn.
class RunEndTest : public ::testing::Test {
protected:
  HeadlessGame game{"run-end"};

  // The first load makes the project's hand-over record, which the run then reads.
  void SetUp() override {
    game.Load("GameplayScene");
    Info().rewards = {{"coin", 40}, {"copper", 6}};
  }

  // Through the intro and the briefing into play.
  void Play() {
    game.Load("GameplayScene");
    // 240 frames are four seconds at the 60 frames a second these tests count with, enough for the
    // briefing's button to be ready.
    game.Frames(240);
    Screen<Gameplay::ObjectiveScreen>().okButton->OnClick.Raise();
    game.Frame();
  }

  // Asks the injector on each call and keeps nothing itself, so a call made after a scene change
  // does not return a reference cached by this helper.
  template <class T> static T& Bound() {
    T* bound = HeadlessGame::Injector().Get<T>();
    EXPECT_NE(bound, nullptr);
    return *bound;
  }
  static Gameplay::GameInfo& Info() { return Bound<Gameplay::GameInfo>(); }
  static Kiv::Currency::CurrencyModel& Coins() { return Bound<Kiv::Currency::CurrencyModel>(); }
  template <class TScreen> static TScreen& Screen() { return Bound<Kiv::UiFramework::UIFrame>().Get<TScreen>(); }

  // One blow of a million points, so that the test need not know the camp's health or defence.
  static void FellTheCamp() {
    Gameplay::DamageInfo blow;
    blow.DamagePoints = 1e6f;
    Bound<Gameplay::CampHealthController>().ApplyDamage(blow);
  }
  // Key down and key up are handled in separate frames, so the game sees a press and then a
  // release.
  static void PressBack() {
    SDL_Event key{};
    key.type = key.key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Detail::HandleInputEvent(key);
    HeadlessGame::Frame();
    key.type = key.key.type = SDL_KEYUP;
    Engine::Detail::HandleInputEvent(key);
    HeadlessGame::Frame();
  }
  // Continue on the screen, then the frame in which the scene changes.
  template <class TScreen> void Continue() {
    Screen<TScreen>().continueButton->OnClick.Raise();
    game.Frame();
  }
};

TEST_F(RunEndTest, AWinHoldsPlayOnTheCompleteScreenThenPaysInFullAndGoesHome) {
  Play();
  // The end screen is open and time is stopped as soon as this returns; no frame is needed.
  Bound<Gameplay::ObjectiveManager>().ForceWin();
  ASSERT_TRUE(Screen<GameCompleteScreen>().IsOpened());
  EXPECT_EQ(Info().GameResult, GameResult::Win);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(Screen<GameCompleteScreen>().rewardText->Text(), "<sprite name=coin> 40 <sprite name=copper> 6");
  EXPECT_FLOAT_EQ(Coins().GetValue("coin"), 0.0f) << "paid only on Continue";

  Continue<GameCompleteScreen>();
  EXPECT_EQ(HeadlessGame::ActiveScene(), "HomeScene");
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Coins().GetValue("coin"), 40.0f);
  EXPECT_FLOAT_EQ(Coins().GetValue("copper"), 6.0f);
  EXPECT_EQ(Info().GameResult, GameResult::Win) << "kept for the home scene";
}

// Holding out for 45 of 240 seconds is 0.1875 of the objective: 7.5 coins and 1.125 copper.
TEST_F(RunEndTest, TheCampsFallLosesWithTheShareOfRewardsTheObjectiveReached) {
  // Has to be set before Play, whose scene load reads it.
  Info().objectiveIndex = HoldOut;
  Play();
  // Coins already owned show that the pay is added to the purse and does not replace it: 5 + 8 =
  // 13.
  Coins().ChangeCurrency("coin", 5.0f);
  // The holding out is counted from the confirmed briefing. Had the four seconds before it counted
  // too, 49 of 240 seconds would show as 20%.
  game.Frames(45 * 60);
  FellTheCamp();
  auto& over = Screen<GameOverScreen>();
  ASSERT_TRUE(over.IsOpened());
  EXPECT_EQ(Info().GameResult, GameResult::Lose);
  EXPECT_EQ(over.resultText->Text(), over.loseTitle);
  // The percentage is cut down, 18.75 to 18, while the rewards are rounded up, 7.5 to 8 and 1.125
  // to 2.
  EXPECT_EQ(over.progressText->Text(), "Objective 18%");
  EXPECT_EQ(over.rewardText->Text(), "<sprite name=coin> 8 <sprite name=copper> 2");

  Continue<GameOverScreen>();
  EXPECT_EQ(HeadlessGame::ActiveScene(), "HomeScene");
  EXPECT_FLOAT_EQ(Coins().GetValue("coin"), 5.0f + 8.0f);
  EXPECT_FLOAT_EQ(Coins().GetValue("copper"), 2.0f);
}

TEST_F(RunEndTest, QuittingFromThePauseMenuGivesUpOnTheGameOverScreen) {
  Play();
  PressBack();
  // Quitting closes the menu and opens the game over screen within the same press.
  Screen<Gameplay::UI::PauseMenuScreen>().quitButton->OnClick.Raise();
  EXPECT_FALSE(Screen<Gameplay::UI::PauseMenuScreen>().IsOpened());
  auto& over = Screen<GameOverScreen>();
  ASSERT_TRUE(over.IsOpened());
  EXPECT_EQ(Info().GameResult, GameResult::GaveUp);
  EXPECT_EQ(over.resultText->Text(), over.gaveUpTitle);
  EXPECT_EQ(over.rewardText->Text(), "<sprite name=coin> 0 <sprite name=copper> 0") << "nothing reached yet";
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);

  // The same key that opened the menu a moment ago must do nothing now that the run has ended.
  PressBack();
  EXPECT_FALSE(Screen<Gameplay::UI::PauseMenuScreen>().IsOpened()) << "an ended run has no pause";
  Continue<GameOverScreen>();
  EXPECT_EQ(HeadlessGame::ActiveScene(), "HomeScene");
  EXPECT_FLOAT_EQ(Coins().GetValue("coin"), 0.0f);
}

// A win after the fall neither changes the result nor opens its screen; two presses of
// Continue in one frame (two fingers) pay once. The objective completed, so the rewards are full.
TEST_F(RunEndTest, OnlyTheFirstEndingCounts) {
  Play();
  FellTheCamp();
  Bound<Gameplay::ObjectiveManager>().ForceWin();
  game.Frame();
  EXPECT_EQ(Info().GameResult, GameResult::Lose);
  EXPECT_FALSE(Screen<GameCompleteScreen>().IsOpened());
  auto& over = Screen<GameOverScreen>();
  // Both presses come before the frame that changes the scene, so the screen is still there for
  // the second one. Paying twice would give 80 coins.
  over.continueButton->OnClick.Raise();
  over.continueButton->OnClick.Raise();
  game.Frame();
  EXPECT_FLOAT_EQ(Coins().GetValue("coin"), 40.0f);
}

// Choices the run cannot play stop it before anything starts, naming the chapter's field.
TEST_F(RunEndTest, BadChapterChoicesStopTheRunNamingTheField) {
  struct Case {
    std::vector<Gameplay::RewardInfo> rewards;
    int objectiveIndex;
    std::string field;
    std::string value;
  };
  // The field texts end in a quote but do not start with one, because the opening quote is part of
  // the text searched for below. In the first case the coin entry is valid, so the message has to
  // point at index 1, the ruby.
  const Case cases[] = {
      {{{"coin", 1}, {"ruby", 3}}, 0, "chapters[2].rewards[1].currency'", "\"ruby\""},
      {{}, 99, "chapters[2].objective'", "99"},
      {{}, -1, "chapters[2].objective'", "-1"},
  };
  for (const Case& c : cases) {
    // The record is filled anew for each case, and this index is the one expected in chapters[2].
    Info().chapterIndex = 2;
    Info().rewards = c.rewards;
    Info().objectiveIndex = c.objectiveIndex;
    try {
      game.Load("GameplayScene");
      // Reached only if the load did not throw. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "the run started with " << c.field;
    } catch (const Kiv::Config::ConfigError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("chapters.json: field '" + c.field), std::string::npos) << message;
      EXPECT_NE(message.find("has value " + c.value), std::string::npos) << message;
    }
  }
}

} // namespace
