/*
 * Tests callbacks hooked into the engine's frame loop and the helpers that insert phases into it.
 * The loop is a tree of phases identified by type; Lifecycle::Install adds its own phases, whose
 * events then fire as RunFrame walks the loop. Hook tests use a fixture with a reset runtime and
 * compare call order through one shared list, while the insertion tests edit a local copy of the
 * default loop and need no fixture.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "lib/toolbox/FrameLoopExtensions.h"
#include "lib/toolbox/Lifecycle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kiv::Toolbox;
using Engine::FramePhase;
using Engine::LogLevel;

namespace {
// Components and hook callbacks append here, so the list shows their order within a frame. SetUp
// empties it for the next test.
std::vector<std::string> g_calls;

struct Updater : Engine::Component {
  void Update() override { g_calls.push_back("component"); }
};

class FrameHooksTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    g_calls.clear();
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    // Installs the hooks once for each test, after the reset; a second Install within a test must
    // then add nothing.
    Lifecycle::Install();
  }
  void TearDown() override { Engine::Runtime::Reset(); }
};

// An empty type that serves as the identity of an inserted phase.
struct Mine {};

size_t CountPhases(const FramePhase& p, Engine::TypeKey type) {
  // The comparison gives 1 or 0, so a phase counts itself before adding its whole subtree.
  size_t n = p.Type == type;
  for (const auto& sub : p.SubPhases) n += CountPhases(sub, type);
  return n;
}
} // namespace

TEST_F(FrameHooksTest, NextFrameRunsOnceBeforeUpdatesAndLaterAdditionsWait) {
  Engine::GameObject::Create("o")->AddComponent<Updater>();
  Lifecycle::OnNextFrame().Subscribe([] {
    g_calls.push_back("next 1");
    // Subscribed while the event is firing, so it must wait for the following frame instead of
    // joining this one.
    Lifecycle::OnNextFrame().Subscribe([] { g_calls.push_back("next 2"); });
  });
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"next 1", "component"}));
  g_calls.clear();
  Engine::FrameLoop::RunFrame(0.016f);
  Engine::FrameLoop::RunFrame(0.016f);
  // Two frames ran: "next 2" fired in the first and was then gone, while the component updated in
  // both.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"next 2", "component", "component"}));
}

TEST_F(FrameHooksTest, UpdateRunsAfterComponentsAndSurvivesAThrowingCallback) {
  Engine::GameObject::Create("o")->AddComponent<Updater>();
  Lifecycle::OnUpdate().Subscribe([] { throw std::runtime_error("boom"); });
  Lifecycle::OnUpdate().Subscribe([] { g_calls.push_back("update"); });
  Engine::LogCapture log;
  Engine::FrameLoop::RunFrame(0.016f);
  Engine::FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"component", "update", "component", "update"}));
  // One error for each of the two frames, so the throwing callback stays subscribed and does not
  // stop the one after it.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(FrameHooksTest, SecondPassedFollowsRealTimeAlsoWhenPaused) {
  int seconds = 0;
  Lifecycle::OnSecondPassed().Subscribe([&] { ++seconds; });
  Engine::Time::SetTimeScale(0.0f);
  // Three frames of 0.25 reach 0.75 s, short of a second; the fourth makes exactly 1.0, as 0.25
  // has no rounding error in binary. Eight more add 2 s, for a total of 3.
  for (int frame = 0; frame < 3; ++frame) Engine::FrameLoop::RunFrame(0.25f);
  EXPECT_EQ(seconds, 0);
  Engine::FrameLoop::RunFrame(0.25f);
  EXPECT_EQ(seconds, 1);
  for (int frame = 0; frame < 8; ++frame) Engine::FrameLoop::RunFrame(0.25f);
  EXPECT_EQ(seconds, 3);
}

TEST_F(FrameHooksTest, InstallingTwiceAddsNothingAndLogsNothing) {
  Engine::LogCapture log;
  Lifecycle::Install();
  const FramePhase& loop = Engine::FrameLoop::Current();
  EXPECT_EQ(CountPhases(loop, Engine::TypeKeyOf<Lifecycle::UpdatePhase>()), 1u);
  EXPECT_EQ(CountPhases(loop, Engine::TypeKeyOf<Lifecycle::SecondPassedPhase>()), 1u);
  EXPECT_EQ(CountPhases(loop, Engine::TypeKeyOf<Lifecycle::DelayedFramePhase>()), 1u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(FrameLoopExtensions, InsertsNextToNestedPhasesAndSaysWhere) {
  FramePhase loop = Engine::FrameLoop::Default();
  Engine::LogCapture log;
  // The reference phase sits inside FixedUpdate, so the search has to go below the top level, and
  // the log names that parent.
  EXPECT_TRUE(FrameLoopExtensions::InsertAfter<Engine::Phases::FixedScripts>(loop, FramePhase::Make<Mine>()));
  EXPECT_TRUE(FrameLoopExtensions::InsertBefore<Engine::Phases::Render>(loop, FramePhase::Make<Mine>()));
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].Text, "[Kiv.Toolbox] Injecting 'Mine' subsystem after 'FixedScripts' in 'FixedUpdate'");
  EXPECT_EQ(log.Lines()[1].Text, "[Kiv.Toolbox] Injecting 'Mine' subsystem before 'Render' in Root System List");

  FramePhase* fixed = loop.Find(Engine::TypeKeyOf<Engine::Phases::FixedUpdate>());
  // FixedScripts is the first child of FixedUpdate, so the new phase lands at index 1.
  EXPECT_EQ(fixed->SubPhases[1].Type, Engine::TypeKeyOf<Mine>());
  auto render = std::ranges::find_if(
      loop.SubPhases, [](const FramePhase& p) { return p.Type == Engine::TypeKeyOf<Engine::Phases::Render>(); });
  EXPECT_EQ((render - 1)->Type, Engine::TypeKeyOf<Mine>());
}

TEST(FrameLoopExtensions, RefusesDuplicatesAndMissingReferences) {
  FramePhase loop = Engine::FrameLoop::Default();
  Engine::LogCapture log;
  EXPECT_TRUE(FrameLoopExtensions::InsertFirst(loop, FramePhase::Make<Mine>()));
  // Refused because the loop already holds a Mine, wherever it sits; the final true two lines
  // below allows a second one.
  EXPECT_FALSE(FrameLoopExtensions::InsertLast(loop, FramePhase::Make<Mine>()));
  EXPECT_FALSE(FrameLoopExtensions::InsertAfter<Engine::Phases::Update>(loop, FramePhase::Make<Mine>()));
  EXPECT_TRUE(FrameLoopExtensions::InsertLast(loop, FramePhase::Make<Mine>(), true));
  // Searches just the third top-level phase. The two Mine phases are first and last in the loop,
  // so the reference is not found there.
  EXPECT_FALSE(FrameLoopExtensions::InsertAfter<Mine>(loop.SubPhases[2], FramePhase::Make<Engine::Phases::Render>()));
  EXPECT_EQ(loop.SubPhases.front().Type, Engine::TypeKeyOf<Mine>());
  EXPECT_EQ(loop.SubPhases.back().Type, Engine::TypeKeyOf<Mine>());
  // Two insertions succeeded and two lines were logged, so a refusal is silent.
  ASSERT_EQ(log.Lines().size(), 2u);
  // The first 54 characters end at the quote that opens the parent's name, so the name itself is
  // left open.
  EXPECT_EQ(log.Lines()[0].Text.substr(0, 54), "[Kiv.Toolbox] Injecting 'Mine' subsystem as first of '");
  EXPECT_NE(log.Lines()[1].Text.find("' subsystem as last of '"), std::string::npos);
}
