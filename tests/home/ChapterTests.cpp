/*
 * Checks how a chapter becomes a run and how a finished run feeds back into the player's progress.
 * Preparing a run copies the chapter's objective, cave, rewards and enemy strength into the shared
 * GameInfo; after the run, its result decides whether the next chapter opens. These rules are
 * tested on a small catalogue made here. The other tests start the whole game without a window to
 * follow the saved record and the way into a run, from the gameplay scene directly or through the
 * home screen.
 */
#include "content/config/ConfigAssets.h"
#include "content/home/HomeScreen.h"
#include "content/project/ProjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/run/GameInfo.h"
#include "home/ChapterConfigData.h"
#include "home/ChapterModel.h"
#include "home/ChapterRun.h"
#include "lib/currency/CurrencyData.h"
#include "lib/save/SaveManager.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
using Gameplay::GameInfo;
using Gameplay::GameResult;
using TestSupport::HeadlessGame;

const Kiv::Currency::CurrencyData Coin{"coin", "Coins", "coin", "coin"};
const Kiv::Currency::CurrencyData Gold{"gold", "Gold", "gold", "gold"};
const Gameplay::Data::MapData DeepCave{60, 300};

// An objective that is only ever looked at, never run.
struct StubObjective final : Gameplay::ObjectiveData {
  // The cave may be null, which stands for an objective that brings no map of its own.
  explicit StubObjective(const Gameplay::Data::MapData* cave) { mapData = cave; }
  Gameplay::ObjectiveInitializer& CreateCommand(Engine::Transform&) const override {
    throw std::logic_error("not run");
  }
  std::string GetDescription() const override { return "stub"; }
};
const StubObjective Shallow(nullptr), Deep(&DeepCave);

// Four chapters; the third plays a deep objective in a cave of its own and pays in two currencies.
Home::ChapterConfigData Catalogue() {
  Home::ChapterConfigData config;
  config.BaseEnemyHpMultiplier = 0.5f;
  config.BaseEnemyAttackPowerMultiplier = 1.5f;
  config.chapters = {
      {"One", "star", &Shallow, 0, {{&Coin, 25}}},
      {"Two", "star", &Shallow, 4, {{&Coin, 40}}},
      {"Three", "star", &Deep, 1, {{&Gold, 3}, {&Coin, 60}}},
      {"Four", "star", &Shallow, 5, {}},
  };
  return config;
}

TEST(ChapterRunTest, FillsTheRunForTheChapterAndForgetsTheLastRun) {
  const Home::ChapterConfigData config = Catalogue();
  GameInfo info;
  // Leftovers of an earlier run, put in on purpose: preparing chapter 0 has to replace the rewards
  // and clear the modifiers, the result and the map.
  info.rewards = {{"coin", 999}};
  info.Modifiers.push_back({});
  info.GameResult = GameResult::Win;
  info.mapData = &DeepCave;
  Home::PrepareChapterRun(info, config, 0);
  EXPECT_EQ(info.chapterIndex, 0);
  EXPECT_EQ(info.objectiveIndex, 0);
  ASSERT_EQ(info.rewards.size(), 1u);
  EXPECT_EQ(info.rewards[0].currencyId, "coin");
  EXPECT_EQ(info.rewards[0].quantity, 25);
  EXPECT_TRUE(info.Modifiers.empty());
  EXPECT_FALSE(info.GameResult.has_value());
  // Chapter 0 has no cave of its own, so the old one must be cleared and not merely left when
  // there is nothing to put in its place.
  EXPECT_EQ(info.mapData, nullptr);

  Home::PrepareChapterRun(info, config, 2);
  EXPECT_EQ(info.objectiveIndex, 1);
  EXPECT_EQ(info.mapData, &DeepCave);
  ASSERT_EQ(info.rewards.size(), 2u); // in authored order
  EXPECT_EQ(info.rewards[0].currencyId, "gold");
  EXPECT_EQ(info.rewards[0].quantity, 3);
  EXPECT_EQ(info.rewards[1].currencyId, "coin");

  // Valid indices are 0 to 3, so -1 and 4 lie just outside either end.
  for (const int outside : {-1, 4}) EXPECT_THROW(Home::PrepareChapterRun(info, config, outside), std::out_of_range);
}

// max(base x chapter, 1): with 0.5 chapters 0 to 2 play at 1, chapter 3 at 1.5; with 1.5,
// chapter 1 at 1.5 and chapter 2 at 3.
TEST(ChapterRunTest, EnemiesToughenWithTheChapter) {
  const Home::ChapterConfigData config = Catalogue();
  // Chapter 0 would multiply to 0 and leave enemies with no hit points; the floor of 1 prevents
  // that.
  const float hp[] = {1.0f, 1.0f, 1.0f, 1.5f};
  const float attack[] = {1.0f, 1.5f, 3.0f, 4.5f};
  for (int c = 0; c < 4; ++c) {
    GameInfo info;
    Home::PrepareChapterRun(info, config, c);
    EXPECT_FLOAT_EQ(info.enemyHpMultiplier, hp[c]) << c;
    EXPECT_FLOAT_EQ(info.enemyAttackPowerMultiplier, attack[c]) << c;
  }
}

TEST(ChapterUnlockTest, OnlyAWinOnTheTopChapterUnlocksTheNextAndTheLastStaysTop) {
  struct Case {
    std::optional<GameResult> Result;
    int Played, Top;
    bool Unlocks;
    int TopAfter;
  };
  // A win below the top, such as chapter 0 with top 1, is a replay and opens nothing. Losing,
  // giving up and a run with no result don't either, even on the top chapter.
  const Case cases[] = {
      {GameResult::Win, 0, 0, true, 1},   {GameResult::Win, 2, 2, true, 3},     {GameResult::Win, 0, 1, false, 1},
      {GameResult::Lose, 1, 1, false, 1}, {GameResult::GaveUp, 1, 1, false, 1}, {std::nullopt, 0, 0, false, 0},
      {GameResult::Win, 3, 3, false, 3}, // the last chapter: nothing after it to unlock
  };
  const Home::ChapterConfigData config = Catalogue();
  for (const Case& c : cases) {
    Home::ChapterModel model;
    model.ChangeTopChapter(c.Top);
    model.ChangeSelection(c.Played);
    int saves = 0;
    // Subscribed after the two setup calls, so that their own changes aren't counted.
    model.OnChanged().Subscribe([&saves] { ++saves; });
    GameInfo info;
    info.chapterIndex = c.Played;
    info.GameResult = c.Result;
    EXPECT_EQ(Home::UnlockAfterRun(model, info, config), c.Unlocks) << c.Played << " of top " << c.Top;
    EXPECT_EQ(model.ChapterSave().TopChapterIndex, c.TopAfter);
    // An unlock also moves the selection on to the new chapter; otherwise the player stays on the
    // one just played.
    EXPECT_EQ(model.ChapterIndex(), c.Unlocks ? c.TopAfter : c.Played);
    // An unlock changes both the top chapter and the selection, yet it must notify just once.
    EXPECT_EQ(saves, c.Unlocks ? 1 : 0);
  }
}

// The chapter record through the game's save manager: nothing on a first launch, then what was
// saved comes back in the next visit's model.
TEST(ChapterSaveTest, TheRecordComesBackAfterASave) {
  HeadlessGame game("chapter-save");
  HeadlessGame::Load("GameplayScene");
  auto* saves = HeadlessGame::Injector().Get<Kiv::Save::SaveManager>();
  ASSERT_NE(saves, nullptr);
  auto first = std::make_shared<Home::ChapterModel>();
  // Stays empty until the callback runs, which tells an answer of false from no answer at all.
  std::optional<bool> loaded;
  // Nothing is saved yet, so this load reports false, but it also ties the model to the name
  // "chapters": the later Save receives no model and still writes this one.
  saves->TryLoad(
      first, [&loaded](bool ok) { loaded = ok; }, "chapters");
  EXPECT_EQ(loaded, false);
  EXPECT_EQ(first->ChapterSave().TopChapterIndex, 0);
  first->ChangeTopChapter(3);
  first->ChangeLastChapterPlayed(2);
  saves->Save();
  // Comparing the raw text pins the key names and their order, not just that the values can be
  // read back.
  std::ifstream file(Engine::DataFolder::Path() / "Save/chapters.sav");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            R"({"TopChapterIndex":3,"LastChapterIndexPlayed":2})");

  // A blank model under the same name, so 3 and 2 can only come from the file. The flag still
  // holds false from the first load, so true must come from this one.
  auto next = std::make_shared<Home::ChapterModel>();
  saves->TryLoad(
      next, [&loaded](bool ok) { loaded = ok; }, "chapters");
  EXPECT_EQ(loaded, true);
  EXPECT_EQ(next->ChapterSave().TopChapterIndex, 3);
  EXPECT_EQ(next->ChapterSave().LastChapterIndexPlayed, 2);
}

// A run entered without the home scene plays a real chapter: the first one, or the runner's
// choice, on that chapter's cave.
TEST(FirstRunChapterTest, ARunEnteredDirectlyPlaysTheChosenChapter) {
  for (const int chapter : {0, 6}) {
    HeadlessGame game("first-run-chapter");
    const auto& config = Content::ConfigAssets().Get<Home::ChapterConfigData>("chapters");
    // Chapter 0 is left unchosen to cover the default. A choice has to be made before the scene
    // loads, because the run is prepared by then.
    if (chapter) Content::SetFirstRunChapter(chapter);
    // Opened before the load so that the cave's log line, written while the scene comes up, is
    // caught.
    Engine::LogCapture log;
    HeadlessGame::Load("GameplayScene");
    HeadlessGame::Frames(2);
    const GameInfo* info = HeadlessGame::Injector().Get<GameInfo>();
    ASSERT_NE(info, nullptr);
    // The expected run is computed from the game's own catalogue, so the test keeps up with
    // changes to its numbers. It does need both chapters to pay at least one reward, since the
    // first entry is read below.
    GameInfo expected;
    Home::PrepareChapterRun(expected, config, chapter);
    EXPECT_EQ(info->chapterIndex, chapter);
    EXPECT_EQ(info->objectiveIndex, expected.objectiveIndex);
    ASSERT_EQ(info->rewards.size(), expected.rewards.size());
    EXPECT_EQ(info->rewards[0].quantity, expected.rewards[0].quantity);
    EXPECT_FLOAT_EQ(info->enemyHpMultiplier, expected.enemyHpMultiplier);
    EXPECT_EQ(info->mapData, expected.mapData);
    // Chapters without a cave of their own skip the log check, as there is no authored size to
    // compare with.
    if (const Gameplay::Data::MapData* cave = expected.mapData) {
      EXPECT_TRUE(
          log.Contains(Engine::LogLevel::Info, fmt::format("Cave generated: {}x{}", cave->width, cave->height)));
    }
  }
}

// Home's Play starts the chapter prepared last afresh: its full rewards again and no result yet.
TEST(FirstRunChapterTest, PlayAtHomeReplaysThePreparedChapterAfresh) {
  HeadlessGame game("home-play-chapter");
  Content::SetFirstRunChapter(2);
  HeadlessGame::Load("HomeScene");
  HeadlessGame::Frames(2);
  GameInfo* info = HeadlessGame::Injector().Get<GameInfo>();
  ASSERT_NE(info, nullptr);
  // Makes the prepared run look used up, with a result and no rewards, so that anything Play fails
  // to renew shows.
  info->GameResult = GameResult::Lose;
  info->rewards.clear();
  // Raises the screen's play signal directly in place of a button press; the frames after it give
  // the scene change time to happen.
  HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>()->Get<Home::HomeScreen>().OnPlay.Raise();
  HeadlessGame::Frames(2);
  EXPECT_EQ(HeadlessGame::ActiveScene(), "GameplayScene");
  // The pointer was fetched in the home scene and is read after the change, so the GameInfo must
  // outlive a scene.
  EXPECT_EQ(info->chapterIndex, 2);
  EXPECT_FALSE(info->GameResult.has_value());
  EXPECT_EQ(info->rewards.size(),
            Content::ConfigAssets().Get<Home::ChapterConfigData>("chapters").Chapters()[2].Rewards().size());
}

} // namespace
