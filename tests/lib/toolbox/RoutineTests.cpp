/*
 * Drives coroutine routines in three ways: by hand through MoveNext, in one call through
 * ExecuteInline, and frame by frame through StartRoutine on a scene component. The small
 * coroutines below append to a shared log, and the tests compare that log after each step to see
 * exactly how far a routine got. Parent covers the interesting cases, since it yields a nested
 * routine, then a single operation, then a group.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "lib/toolbox/AsyncOperationExtensions.h"
#include "lib/toolbox/IteratorExtensions.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "tests/lib/toolbox/SceneFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kiv::Toolbox;
using Log = std::vector<std::string>;

namespace {
// A coroutine keeps a reference parameter as a reference, so the log must outlive the routine that
// writes to it.
Routine Child(Log& log) {
  log.push_back("child 1");
  co_yield nullptr;
  log.push_back("child 2");
}

// Nests a routine, then waits on an operation and on a group.
Routine Parent(Log& log, std::shared_ptr<AsyncOperation> operation, std::shared_ptr<MultiAsyncOperation> group) {
  log.push_back("parent 1");
  co_yield Child(log);
  log.push_back("parent 2");
  // The operation and the group are by-value parameters, so the coroutine frame holds its own
  // share of both while it waits.
  co_yield operation;
  log.push_back("after operation");
  co_yield group;
  log.push_back("after group");
}

// The first step succeeds and the second throws, which lets the tests tell an error at the start
// from one in a later step.
Routine Throwing() {
  co_yield nullptr;
  throw std::runtime_error("routine failed");
}

Routine Forever() {
  for (;;) co_yield nullptr;
}

Routine Steps(Log& log, int count) {
  for (int i = 1; i <= count; ++i) {
    log.push_back("step " + std::to_string(i));
    co_yield nullptr;
  }
}
} // namespace

TEST(Routine, FlattenedNestedRoutinesRunInPlaceAndWaitsHoldOneStepAtATime) {
  Log log;
  auto operation = std::make_shared<AsyncOperation>();
  auto member = std::make_shared<AsyncOperation>();
  Routine flat =
      IteratorExtensions::ToRecursive(Parent(log, operation, AsyncOperationExtensions::WaitForAll({member})));
  EXPECT_TRUE(flat.IsFlattened());
  EXPECT_NE(std::string(flat.Name()).find("Parent"), std::string::npos) << flat.Name();

  // The nested child starts within the same step that yields it, so one MoveNext logs both first
  // lines.
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_EQ(log, (Log{"parent 1", "child 1"}));
  // The child's end costs no step of its own: the parent resumes at once and runs on to its wait
  // on the operation.
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_EQ(log, (Log{"parent 1", "child 1", "child 2", "parent 2"}));
  // The operation is still pending, so the step succeeds without running the parent, and the
  // current value is empty, not the operation.
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_EQ(log.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(flat.Current()));

  operation->Complete();
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_EQ(log.back(), "after operation");
  // The group's one member is still pending, so this step only waits. Completing the member lets
  // the next step run the parent to its end, which returns false.
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_EQ(log.back(), "after operation");
  member->Complete();
  EXPECT_FALSE(flat.MoveNext());
  EXPECT_EQ(log.back(), "after group");
  EXPECT_FALSE(flat.MoveNext());
}

TEST(Routine, SteppedByHandANestedRoutineIsJustAValue) {
  Log log;
  auto done = std::make_shared<AsyncOperation>();
  Routine routine = Parent(log, done, AsyncOperationExtensions::WaitForAll({}));
  EXPECT_FALSE(routine.IsFlattened());
  ASSERT_TRUE(routine.MoveNext());
  // Without ToRecursive the yielded child is handed over as a shared pointer and is not run, hence
  // the log holds only the parent's line.
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<Routine>>(routine.Current()));
  EXPECT_EQ(log, Log{"parent 1"});
  // Flattening a flattened routine changes nothing.
  Routine flat = IteratorExtensions::ToRecursive(IteratorExtensions::ToRecursive(Steps(log, 2)));
  EXPECT_TRUE(flat.IsFlattened());
  EXPECT_TRUE(flat.MoveNext() && flat.MoveNext());
  EXPECT_FALSE(flat.MoveNext());
  // A default-constructed routine has no steps, and stepping it returns false.
  EXPECT_FALSE(Routine().MoveNext());
}

TEST(Routine, ErrorsInANestedRoutineComeOutOfTheStep) {
  Routine flat = IteratorExtensions::ToRecursive(Throwing());
  ASSERT_TRUE(flat.MoveNext());
  EXPECT_THROW(flat.MoveNext(), std::runtime_error);
  EXPECT_THROW(IteratorExtensions::ExecuteInline(Throwing()), std::runtime_error);
}

TEST(ExecuteInline, RunsToTheEndWithinTheCall) {
  Log log;
  auto done = std::make_shared<AsyncOperation>();
  // Completed beforehand because ExecuteInline runs within this call, leaving no later point at
  // which the test could complete it.
  done->Complete();
  EXPECT_TRUE(IteratorExtensions::ExecuteInline(Parent(log, done, AsyncOperationExtensions::WaitForAll({done}))));
  EXPECT_EQ(log, (Log{"parent 1", "child 1", "child 2", "parent 2", "after operation", "after group"}));

  // Not flattened, the nested routine is only a value and never runs.
  log.clear();
  // The last argument turns flattening off. The null group does not hold the routine up, as "after
  // group" is still logged.
  EXPECT_TRUE(IteratorExtensions::ExecuteInline(Parent(log, done, nullptr), 0, false));
  EXPECT_EQ(log, (Log{"parent 1", "parent 2", "after operation", "after group"}));
}

TEST(ExecuteInline, GivesUpAfterTheTimeoutAndSaysSo) {
  Engine::LogCapture capture;
  // Forever has no end of its own, so only the timeout of 1 can bring this call back.
  EXPECT_FALSE(IteratorExtensions::ExecuteInline(Forever(), 1));
  ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 1);
  const std::string& line = capture.Lines().back().Text;
  EXPECT_EQ(line.rfind("[Enumerator] Enumerator '", 0), 0u) << line;
  EXPECT_NE(line.find("Forever"), std::string::npos) << line;
  EXPECT_NE(line.find("' timed-out while executing inline"), std::string::npos) << line;
  EXPECT_THROW(IteratorExtensions::ExecuteInline(Forever(), -1), std::invalid_argument);
}

namespace {
class StartRoutineTest : public ToolboxTests::SceneTest {
protected:
  // Steps one frame at a time, so a test can tie each log entry to the frame that produced it.
  static void Frame() { Frames(1, 0.02f); }
};
} // namespace

TEST_F(StartRoutineTest, FirstStepAtOnceThenOnePerFrame) {
  Log log;
  EXPECT_NE(RoutineExtensions::StartRoutine(*_owner, Steps(log, 3)), 0u);
  EXPECT_EQ(log, Log{"step 1"});
  Frame();
  EXPECT_EQ(log, (Log{"step 1", "step 2"}));
  // The first of these frames logs step 3, the next lets the loop run out, and the last shows that
  // nothing more happens.
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(log, (Log{"step 1", "step 2", "step 3"}));
  EXPECT_EQ(Engine::Routines::Count(), 0u);
  EXPECT_EQ(RoutineExtensions::StartRoutine(*_owner, Routine()), 0u);
}

TEST_F(StartRoutineTest, WaitsOnOperationsAcrossFramesAndEndsWithItsOwner) {
  Log log;
  auto operation = std::make_shared<AsyncOperation>();
  RoutineExtensions::StartRoutine(*_owner, Parent(log, operation, AsyncOperationExtensions::WaitForAll({})));
  // The routine reaches the operation early on and stays there for the remaining frames.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(log.back(), "parent 2");
  operation->Complete();
  // One frame passes both waits: a group without members counts as complete, so it adds no frame.
  Frame();
  EXPECT_EQ(log.back(), "after group");

  log.clear();
  RoutineExtensions::StartRoutine(*_owner, Steps(log, 10));
  // Step 1 ran inside StartRoutine, before the owner was switched off. Deactivation ends the
  // routine for good, so the count drops to zero.
  _owner->GetGameObject().SetActive(false);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(log, Log{"step 1"});
  EXPECT_EQ(Engine::Routines::Count(), 0u);
}

TEST_F(StartRoutineTest, ALaterStepThatThrowsIsLoggedAndEndsTheRoutine) {
  Engine::LogCapture capture;
  RoutineExtensions::StartRoutine(*_owner, Throwing());
  // StartRoutine already ran the first step, so this frame reaches the throw. The error is logged
  // and does not leave the frame loop.
  Frame();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "routine failed"));
  EXPECT_EQ(Engine::Routines::Count(), 0u);
}
