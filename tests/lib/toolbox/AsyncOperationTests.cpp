/*
 * Pins down when an AsyncOperation runs its callbacks and how WaitForAll joins several operations
 * into one that completes with the last of them. The tests call Complete by hand on a single
 * thread, and callbacks run inside that call, so results are checked right after it. Ownership is
 * by shared pointer, and the last tests cover a joined operation that goes away before or during
 * completion.
 */
#include "engine/core/Log.h"
#include "lib/toolbox/AsyncOperationExtensions.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Kiv::Toolbox;

namespace {
std::shared_ptr<AsyncOperation> Op() { return std::make_shared<AsyncOperation>(); }
} // namespace

TEST(AsyncOperation, CompletesOnceAndLateCallbacksRunAtOnce) {
  auto op = Op();
  int calls = 0;
  // Adds 100 so that a failed removal would show clearly in the expected total of 1.
  const auto removed = op->OnCompleted([&] { calls += 100; });
  op->OnCompleted([&] { ++calls; });
  op->RemoveCompleted(removed);
  op->Complete();
  op->Complete();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(calls, 1);
  // The operation is already done, so the callback runs inside the call and the id returned is 0.
  EXPECT_EQ(op->OnCompleted([&] { ++calls; }), 0u);
  EXPECT_EQ(calls, 2);
}

TEST(MultiAsyncOperation, CompletesWhenTheLastPendingOperationDoes) {
  auto a = Op(), b = Op(), done = Op();
  done->Complete();
  // b listed twice still counts once; the finished one is not waited for.
  auto all = AsyncOperationExtensions::WaitForAll({a, b, b, done});
  int calls = 0;
  all->OnCompleted([&] { ++calls; });
  EXPECT_TRUE(all->KeepWaiting());
  EXPECT_EQ(all->RemainingCount(), 2u);
  b->Complete();
  EXPECT_TRUE(all->KeepWaiting());
  EXPECT_EQ(calls, 0);
  a->Complete();
  EXPECT_FALSE(all->KeepWaiting());
  EXPECT_TRUE(all->IsDone());
  EXPECT_EQ(calls, 1);
  all->OnCompleted([&] { calls += 10; });
  EXPECT_EQ(calls, 11);
}

TEST(MultiAsyncOperation, NothingPendingIsCompleteAtOnce) {
  auto done = Op();
  done->Complete();
  EXPECT_FALSE(AsyncOperationExtensions::WaitForAll({})->KeepWaiting());
  EXPECT_FALSE(AsyncOperationExtensions::WaitForAll({done, done})->KeepWaiting());
}

TEST(MultiAsyncOperation, AThrowingCallbackIsLoggedAndTheOthersRun) {
  auto a = Op();
  auto all = AsyncOperationExtensions::WaitForAll({a});
  bool second = false;
  all->OnCompleted([] { throw std::runtime_error("boom"); });
  all->OnCompleted([&] { second = true; });
  // Capturing starts before Complete, because that call runs the callbacks and logs the exception.
  Engine::LogCapture capture;
  a->Complete();
  EXPECT_TRUE(second);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "boom"));
}

TEST(MultiAsyncOperation, ANullOperationIsAnError) {
  try {
    AsyncOperationExtensions::WaitForAll({Op(), nullptr});
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    // The index counts from zero, so the null in second place is operation 1.
    EXPECT_STREQ(e.what(), "MultiAsyncOperation: operation 1 is null");
  }
}

TEST(MultiAsyncOperation, OneDestroyedFirstStopsListening) {
  auto a = Op();
  bool called = false;
  {
    auto all = AsyncOperationExtensions::WaitForAll({a});
    all->OnCompleted([&] { called = true; });
  }
  // The joined operation lost its only owner at the end of the block, so completing its part must
  // not reach the callback.
  a->Complete();
  EXPECT_FALSE(called);
}

TEST(MultiAsyncOperation, ACallbackMayDropTheLastOwner) {
  auto a = Op();
  auto all = AsyncOperationExtensions::WaitForAll({a});
  int calls = 0;
  all->OnCompleted([&] {
    ++calls;
    // Drops the last outside owner while the callbacks are still being run; the second callback
    // must run all the same, which brings calls to 2.
    all.reset();
  });
  all->OnCompleted([&] { ++calls; });
  a->Complete();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(all, nullptr);
}
