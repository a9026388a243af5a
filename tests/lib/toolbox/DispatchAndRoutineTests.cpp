/*
 * Covers work sent to the main thread and callbacks that wait for frames, time or a condition.
 * MainThreadDispatcher runs a call at once when it is made on the main thread and otherwise holds
 * it until the next frame; either way the result or the exception travels in a shared future. The
 * waits belong to an owner component and end with it. Tests move time by running frames
 * themselves, and so control exactly when queued work and waits may fire.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "lib/toolbox/MainThreadDispatcher.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "tests/lib/toolbox/SceneFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Kiv::Toolbox;

namespace {
using ToolboxTests::SceneTest;

// Starts a frame wait from one place in the frame and notes when and where it fires.
enum class StartSite { BetweenFrames, Update, Routine, LateUpdate };

// Hooks run again in later frames, so Begin lets just the first call through. Set Site and Frames
// before the first frame runs; StartFrame and FiredFrame are then compared by the test.
struct FrameWaitProbe : Engine::Component {
  StartSite Site = StartSite::Update;
  int Frames = 1;
  uint64_t StartFrame = 0;
  uint64_t FiredFrame = 0;
  bool Fired = false;
  bool FiredInRoutinePass = false;
  bool FiredWithinStart = false;

  void Update() override {
    _afterUpdate = true;
    if (Site == StartSite::Update) Begin();
    // The comma expression runs Begin and returns true. Once Begin has run, the _started check
    // keeps later Updates from starting another routine.
    if (Site == StartSite::Routine && !_started) Engine::Routines::Start(*this, [this] { return Begin(), true; });
  }
  void LateUpdate() override {
    _afterUpdate = false;
    if (Site == StartSite::LateUpdate) Begin();
  }
  void Begin() {
    if (_started) return;
    _started = true;
    // Taken before the wait starts, because a wait of 0 frames fires inside the call below.
    StartFrame = Engine::Time::FrameCount();
    RoutineExtensions::WaitForFrames(*this, Frames, [this] {
      Fired = true;
      FiredFrame = Engine::Time::FrameCount();
      FiredInRoutinePass = _afterUpdate;
    });
    // Read straight after the call, so it is true only if the callback ran within it.
    FiredWithinStart = Fired;
  }

private:
  bool _started = false;
  // Set by Update and cleared by LateUpdate, so a callback that finds it true ran between the two.
  bool _afterUpdate = false;
};

std::string NestedMessage(const std::exception& e) {
  try {
    // Throws the inner exception if e carries one; otherwise it returns, and the result is an
    // empty string.
    std::rethrow_if_nested(e);
  } catch (const std::exception& inner) {
    return inner.what();
  }
  return "";
}
} // namespace

TEST_F(SceneTest, OnTheMainThreadWorkRunsAtOnceAndFailuresComeBackInTheTask) {
  MainThreadDispatcher::Initialize();
  EXPECT_TRUE(MainThreadDispatcher::IsPlaying());
  auto answer = MainThreadDispatcher::ExecuteOnMainThread([] { return 42; });
  // A zero timeout asks for the state without blocking, so the task must have finished inside the
  // call.
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(answer.get(), 42);

  auto failed = MainThreadDispatcher::ExecuteOnMainThread([] { throw std::logic_error("inner"); });
  try {
    failed.get();
    FAIL() << "expected a faulted task";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to execute task on main thread (see inner exception for details)");
    EXPECT_EQ(NestedMessage(e), "inner");
  }
}

TEST_F(SceneTest, WorkFromOtherThreadsRunsOnTheMainThreadInTheNextFrame) {
  MainThreadDispatcher::Initialize();
  const auto mainId = std::this_thread::get_id();
  std::shared_future<std::thread::id> ranOn;
  std::shared_future<void> failing;
  std::thread worker([&] {
    ranOn = MainThreadDispatcher::ExecuteOnMainThread([] { return std::this_thread::get_id(); });
    failing = MainThreadDispatcher::ExecuteOnMainThread([] { throw std::logic_error("worker"); });
  });
  // After the join the main thread may read the futures the worker assigned. No frame has run yet,
  // so the work is still waiting.
  worker.join();
  EXPECT_EQ(ranOn.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  Frames(1);
  EXPECT_EQ(ranOn.get(), mainId);
  EXPECT_THROW(failing.get(), std::logic_error);
}

TEST_F(SceneTest, ShutdownBreaksTheTasksItDrops) {
  MainThreadDispatcher::Initialize();
  std::shared_future<void> pending;
  // Sent from another thread because a call on the main thread would run at once and leave
  // Shutdown nothing to drop.
  std::thread([&] { pending = MainThreadDispatcher::ExecuteOnMainThread([] {}); }).join();
  MainThreadDispatcher::Shutdown();
  EXPECT_FALSE(MainThreadDispatcher::IsPlaying());
  // Dropping the task must make get throw, as a waiter would otherwise block for good.
  EXPECT_THROW(pending.get(), std::future_error);
}

TEST_F(SceneTest, WaitForFramesCountsEndsOfFrames) {
  std::vector<int> calls;
  // With 0 frames the callback runs inside the call, and the returned id is 0.
  EXPECT_EQ(RoutineExtensions::WaitForFrames(*_owner, 0, [&] { calls.push_back(0); }), 0u);
  EXPECT_EQ(calls, std::vector<int>{0});
  RoutineExtensions::WaitForFrames(*_owner, 1, [&] { calls.push_back(1); });
  RoutineExtensions::WaitForFrames(*_owner, 2, [&] { calls.push_back(2); });
  Frames(1);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  Frames(1);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

// From anywhere in frame F, a wait of N frames fires in frame F + N's routine pass (after
// Update, before LateUpdate); a wait of 0 fires within the start call.
TEST_F(SceneTest, WaitForFramesFiresInTheRoutinePassNFramesOnFromAnyStart) {
  const StartSite sites[] = {StartSite::BetweenFrames, StartSite::Update, StartSite::Routine, StartSite::LateUpdate};
  for (StartSite site : sites) {
    for (int frames = 0; frames <= 3; ++frames) {
      SCOPED_TRACE(::testing::Message() << "site " << static_cast<int>(site) << ", frames " << frames);
      auto* probe = Engine::GameObject::Create("probe")->AddComponent<FrameWaitProbe>();
      probe->Site = site;
      probe->Frames = frames;
      // In this frame the probe's own hooks start the wait. BetweenFrames matches no hook, so the
      // next line starts that one by hand.
      Frames(1);
      if (site == StartSite::BetweenFrames) probe->Begin();
      // Two frames more than the wait needs, so a late callback still fires and fails on its frame
      // number: a 3-frame wait gets 5 frames.
      Frames(frames + 2);
      ASSERT_TRUE(probe->Fired);
      EXPECT_EQ(probe->FiredFrame, probe->StartFrame + static_cast<uint64_t>(frames));
      if (frames == 0)
        EXPECT_TRUE(probe->FiredWithinStart);
      else
        EXPECT_TRUE(probe->FiredInRoutinePass);
      // Removes the probe before the next combination, so one probe exists at a time.
      Engine::GameObject::Destroy(&probe->GetGameObject());
    }
  }
}

TEST_F(SceneTest, GameTimeWaitsFreezeWhilePausedAndRealTimeWaitsDoNot) {
  bool game = false, real = false, until = false, flag = false;
  RoutineExtensions::WaitForSeconds(*_owner, 0.5f, [&] { game = true; });
  RoutineExtensions::WaitForSecondsRealtime(*_owner, 0.5f, [&] { real = true; });
  RoutineExtensions::WaitUntil(
      *_owner, [&] { return flag; }, [&] { until = true; });
  Engine::Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  // False because flag is still false, so this line says nothing about the pause.
  EXPECT_FALSE(until);
  flag = true;
  Engine::Time::SetTimeScale(1.0f);
  Frames(6);
  EXPECT_TRUE(game);
  EXPECT_TRUE(until);
}

TEST_F(SceneTest, WaitsEndWithTheirOwner) {
  bool called = false;
  RoutineExtensions::WaitForSeconds(*_owner, 0.3f, [&] { called = true; });
  Engine::GameObject::Destroy(&_owner->GetGameObject());
  Frames(5);
  EXPECT_FALSE(called);
}
