/*
 * Tests GenericPool, which creates objects on demand and reuses those given back, and
 * LocalGenericPool, which borrows from a shared source and tracks its own share. Objects are plain
 * integers numbered in creation order, and a recorder logs each callback, so the expected lists
 * show both which object moved and when. Free objects form a stack, so the order of giving back
 * decides what comes out next.
 */
#include "engine/core/Log.h"
#include "lib/toolbox/GenericPool.h"
#include "lib/toolbox/LocalGenericPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Kiv::Toolbox;

namespace {
// Records every callback of a pool of plain integers standing for objects.
struct Recorder {
  int next = 0;
  std::vector<std::string> calls;
  // The callbacks hold this recorder's address, so it must outlive the pool and stay where it is.
  GenericPool<int> MakePool() {
    return GenericPool<int>(
        [this] {
          calls.push_back("create " + std::to_string(next));
          return next++;
        },
        [this](int v) { calls.push_back("dispose " + std::to_string(v)); },
        [this](int v) { calls.push_back("pool " + std::to_string(v)); },
        [this](int v) { calls.push_back("unpool " + std::to_string(v)); });
  }
};
} // namespace

TEST(GenericPool, CreatesWhenEmptyAndReusesTheLastGivenBack) {
  Recorder r;
  auto pool = r.MakePool();
  int a = pool.Get();
  int b = pool.Get();
  pool.Pool(a);
  pool.Pool(b);
  EXPECT_EQ(pool.Get(), b);
  // New objects get a create call and no unpool call; object 1 is unpooled because it was reused.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"create 0", "create 1", "pool 0", "pool 1", "unpool 1"}));
  EXPECT_EQ(pool.Unpooled(), std::vector<int>{b});
}

TEST(GenericPool, ClearPoolGivesBackThenDisposesEverything) {
  Recorder r;
  auto pool = r.MakePool();
  int a = pool.Get();
  int b = pool.Get();
  // The third object, number 2, stays out together with number 0, so ClearPool has two to fetch
  // back.
  pool.Get();
  pool.Pool(b);
  r.calls.clear();
  pool.ClearPool();
  // a and c come back in hand-out order, then the free stack is disposed from the top.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"pool 0", "pool 2", "dispose 2", "dispose 0", "dispose 1"}));
  EXPECT_TRUE(pool.Unpooled().empty());
  EXPECT_NE(pool.Get(), a);
  EXPECT_EQ(r.calls.back(), "create 3");
}

TEST(GenericPool, ReverseRetrievalPutsTheFirstHandedOutOnTop) {
  Recorder r;
  auto pool = r.MakePool();
  int first = pool.Get();
  pool.Get();
  pool.Get();
  // Gives back 2, 1, 0, which leaves object 0 on top of the free stack.
  pool.RetreiveAllUnpooled(true);
  EXPECT_TRUE(pool.Unpooled().empty());
  EXPECT_EQ(pool.Get(), first);

  pool.Get();
  // Objects 0 and 1 are out, in that order. Going forward pushes 0 and then 1, so the next Get
  // returns 1.
  pool.RetreiveAllUnpooled(false);
  EXPECT_NE(pool.Get(), first);
}

TEST(GenericPool, ForeignObjectsAreReportedButKept) {
  Recorder r;
  auto pool = r.MakePool();
  Engine::LogCapture log;
  // The pool never created 42. It logs an error but still runs the pool callback and hands 42 out
  // on the next Get.
  pool.Pool(42);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Pooling an object that was not created from this pool"));
  EXPECT_EQ(r.calls, std::vector<std::string>{"pool 42"});
  EXPECT_EQ(pool.Get(), 42);
}

TEST(GenericPool, GivingBackTwiceNeverHandsOneObjectToTwoOwners) {
  Recorder r;
  auto pool = r.MakePool();
  int a = pool.Get();
  pool.Pool(a);
  Engine::LogCapture log;
  pool.Pool(a);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  // Had the second give-back been pushed too, both calls would return object 0; instead one of
  // them gets a new object.
  EXPECT_NE(pool.Get(), pool.Get());
}

TEST(GenericPool, NeedsACreateFunction) { EXPECT_THROW(GenericPool<int>(nullptr), std::invalid_argument); }

TEST(LocalGenericPool, ClearingOneReturnsOnlyWhatItBorrowed) {
  Recorder r;
  auto source = r.MakePool();
  std::vector<std::string> localCalls;
  LocalGenericPool<int> mine(
      source, [&](int v) { localCalls.push_back("pool " + std::to_string(v)); },
      [&](int v) { localCalls.push_back("unpool " + std::to_string(v)); });
  LocalGenericPool<int> theirs(source);

  int m0 = mine.Get();
  int t0 = theirs.Get();
  int m1 = mine.Get();
  // The local unpool callback runs for objects 0 and 2 although both are new, unlike the source's
  // own callback, which runs for reused ones.
  EXPECT_EQ(localCalls, (std::vector<std::string>{"unpool 0", "unpool 2"})); // new ones too

  mine.ClearPool();
  EXPECT_TRUE(mine.Unpooled().empty());
  EXPECT_EQ(theirs.Unpooled(), std::vector<int>{t0});
  EXPECT_EQ(source.Unpooled(), std::vector<int>{t0});
  // The borrowed objects return in hand-out order; object 1 stays out because the other local pool
  // holds it.
  EXPECT_EQ(source.Pooled(), (std::vector<int>{m0, m1}));
  EXPECT_EQ(r.calls.back(), "pool 2"); // nothing disposed
}

TEST(LocalGenericPool, ForeignObjectsAreReportedAndPassedOn) {
  Recorder r;
  auto source = r.MakePool();
  LocalGenericPool<int> local(source);
  int a = source.Get();
  Engine::LogCapture log;
  local.Pool(a);
  // Just the local pool complains: the source created the object itself and takes it back without
  // an error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(source.Pooled(), std::vector<int>{a});
}
