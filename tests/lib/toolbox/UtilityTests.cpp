/*
 * Covers the small helpers of the toolbox: timer and clock texts, timestamps, random ids, a signed
 * modulo and the removal of child transforms. The tests are independent of each other, and only
 * the transform test needs the engine, which it resets at both ends because it has no fixture to
 * do so.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "lib/toolbox/MathUtils.h"
#include "lib/toolbox/TimeSpanExtensions.h"
#include "lib/toolbox/TimeUtils.h"
#include "lib/toolbox/TransformUtils.h"
#include "lib/toolbox/UidGenerator.h"

#include <chrono>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Kiv::Toolbox;
using namespace std::chrono_literals;

TEST(TimeText, TimerTextFromTheLargestUnit) {
  struct Case {
    TimeSpan duration;
    int precision;
    const char* text;
  };
  // Precision is the number of units written, starting at the largest one that is not zero.
  // Smaller units are cut, not rounded, so 2h 7min 9s at precision 2 gives 2h7m, while a zero
  // after the first unit is kept, as in 3m0s. Zero and negative durations give 0s, and a precision
  // of zero or less gives an empty text.
  const Case cases[] = {
      {29h, 2, "1d5h"},   {2h + 7min + 9s, 2, "2h7m"},
      {150s, 2, "2m30s"}, {45s, 2, "45s"},
      {59s, 2, "59s"},    {3min, 2, "3m0s"},
      {25h, 2, "1d1h"},   {25h + 61s, 4, "1d1h1m1s"},
      {25h, 1, "1d"},     {0s, 2, "0s"},
      {-5s, 2, "0s"},     {90s, 0, ""},
      {90s, -3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TimeSpanExtensions::ToTimerText(c.duration, c.precision), c.text) << c.duration.count() << "s";
}

TEST(TimeText, FormatsListTheUnitPatternsInOrder) {
  ASSERT_EQ(TimeSpanExtensions::Formats.size(), 4u);
  const char* texts[] = {"3d", "3h", "3m", "3s"};
  // The pattern is picked at run time, so fmt::runtime is needed to bypass the compile-time format
  // check.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fmt::format(fmt::runtime(TimeSpanExtensions::Formats[i]), 3), texts[i]);
}

TEST(TimeText, ClockStyleTimeString) {
  EXPECT_EQ(TimeUtils::GetTimeString(1h + 2min + 3s), "1:02:03");
  // From a day upwards the text changes to days and hours: 52 = 2 * 24 + 4.
  EXPECT_EQ(TimeUtils::GetTimeString(52h), "2D 4H");
  EXPECT_EQ(TimeUtils::GetTimeString(3min + 7s), "03:07");
  // Fractions are cut, so 59.9 seconds stays at 00:59 and does not become a minute.
  EXPECT_EQ(TimeUtils::GetTimeString(TimeSpan(59.9)), "00:59");
  EXPECT_EQ(TimeUtils::GetTimeString(TimeSpan(-0.5)), "00:00");
}

TEST(TimeText, TimestampsRoundTripInUtc) {
  using namespace std::chrono;
  // The 250 ms cannot survive the trip, as the text ends at whole seconds. The parsed value is
  // therefore compared with the floored date.
  const auto date = sys_days{2009y / June / 15} + 13h + 45min + 30s + 250ms;
  EXPECT_EQ(TimeUtils::GetFormattedTimestamp(date), "06/15/2009 13:45:30");
  EXPECT_EQ(TimeUtils::GetDateFromFormattedTimestamp("06/15/2009 13:45:30"), floor<seconds>(date));
  const std::string now = TimeUtils::GetFormattedNow();
  // Dropping the fraction alone can make the elapsed time close to a second, so the limit leaves
  // some slack.
  EXPECT_LT(TimeUtils::GetElapsedTime(now), 5s);
  EXPECT_GT(TimeUtils::GetElapsedTime("01/01/2000 00:00:00"), 24h * 365 * 20);
  // Covers empty text, a month, day and hour out of range, text after a valid timestamp, and no
  // timestamp at all.
  for (const char* bad : {"", "13/01/2000 00:00:00", "02/30/2000 00:00:00", "01/01/2000 24:00:00",
                          "01/01/2000 00:00:00 trailing", "yesterday"})
    EXPECT_THROW(TimeUtils::GetDateFromFormattedTimestamp(bad), std::invalid_argument) << bad;
}

TEST(UidGenerator, IdsUseOnlyTheAllowedCharactersFromAnyThread) {
  std::vector<std::string> ids(4);
  std::vector<std::thread> threads;
  // Each thread writes its own element of a vector that was sized beforehand, so the writes do not
  // collide. The joins must come before the ids are read.
  for (auto& id : ids) threads.emplace_back([&id] { id = UidGenerator::GetUid(); });
  for (auto& t : threads) t.join();
  for (const auto& id : ids) {
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of(UidGenerator::AllowedChars), std::string::npos);
  }
  EXPECT_EQ(UidGenerator::GetUid(20).size(), 20u);
  EXPECT_EQ(UidGenerator::GetUid(0), "");
}

TEST(MathUtils, ModTakesTheSignOfTheDivisor) {
  // -1 = -1 * 5 + 4, so the result is 4, where std::fmod would give -1. With the divisor -5, 1 =
  // -1 * -5 - 4 gives -4.
  EXPECT_FLOAT_EQ(MathUtils::Mod(-1, 5), 4);
  EXPECT_FLOAT_EQ(MathUtils::Mod(7.5f, 5), 2.5f);
  EXPECT_FLOAT_EQ(MathUtils::Mod(1, -5), -4);
}

TEST(TransformUtils, RemovesTheChildrenThePredicateAccepts) {
  Engine::Runtime::Reset();
  Engine::SceneManager::Register("S", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("S");
  auto* parent = Engine::GameObject::Create("parent");
  Engine::Handle<Engine::GameObject> keep(Engine::GameObject::Create("keep", &parent->GetTransform()));
  Engine::Handle<Engine::GameObject> drop(Engine::GameObject::Create("drop", &parent->GetTransform()));
  // The predicate sees each child's transform and picks by name. The call returns the parent it
  // was given, which allows chaining.
  auto& result = TransformUtils::RemoveAllChildren(
      parent->GetTransform(), [](Engine::Transform& t) { return t.GetGameObject().Name() == "drop"; });
  EXPECT_EQ(&result, &parent->GetTransform());
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(drop);

  // Without a predicate the remaining child goes too.
  TransformUtils::RemoveAllChildren(parent->GetTransform());
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_FALSE(keep);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
  Engine::Runtime::Reset();
}
