/*
 * Requires zero heap allocations from pools, weighted picks and frame hooks once they have been
 * used before. After a first test of the AllocationCounter itself, the tests follow one order:
 * warm up, start the counter, repeat the work, then read the count. Warm-up has to come before the
 * counter, because first uses may still create objects or grow storage. Tests that touch the
 * engine reset the runtime at both ends, since scenes, templates and hooks are reached through
 * static calls and would carry over.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "lib/toolbox/DictionaryExtensions.h"
#include "lib/toolbox/GenericPool.h"
#include "lib/toolbox/HashSetPool.h"
#include "lib/toolbox/Lifecycle.h"
#include "lib/toolbox/ListExtensions.h"
#include "lib/toolbox/ListPool.h"
#include "lib/toolbox/LootTableData.h"
#include "lib/toolbox/MainThreadDispatcher.h"
#include "lib/toolbox/QueuePool.h"
#include "lib/toolbox/TemplatePool.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Kiv::Toolbox;
using TestSupport::AllocationCounter;

TEST(AllocationCounter, SeesHeapAllocations) {
  AllocationCounter counter;
  int* volatile p = new int(1); // volatile: the pair must not be optimised away
  delete p;
  std::vector<int> v(100);
  // One allocation for the int and one for the vector's buffer of 100; the delete does not add to
  // the count.
  EXPECT_EQ(counter.Count(), 2u);
  counter.Reset();
  EXPECT_EQ(counter.Count(), 0u);
}

TEST(WarmPools, GenericPoolAllocatesNothing) {
  int storage[4] = {};
  int next = 0;
  // Objects are addresses inside a local array, so creating one costs no heap and a counted
  // allocation would be the pool's own. A fifth creation would run past the array, so at most four
  // may be out at a time.
  GenericPool<int*> pool([&] { return &storage[next++]; });
  std::vector<int*> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
  // Leaves all four free, so the measured rounds find an object on each Get and create nothing.
  pool.RetreiveAllUnpooled(false);

  AllocationCounter counter;
  for (int round = 0; round < 10; ++round) {
    for (int i = 0; i < 4; ++i) out[i] = pool.Get();
    for (int* p : out) pool.Pool(p);
    // The four are already back by now, so this covers a retrieval with nothing out, in both
    // orders.
    pool.RetreiveAllUnpooled(round % 2 == 0);
  }
  EXPECT_EQ(counter.Count(), 0u);
}

TEST(WarmPools, TemplatePoolAllocatesNothing) {
  Engine::Runtime::Reset();
  Engine::SceneManager::Register("S", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("S");
  const auto& tile = Engine::Templates::Register("Tile", [](Engine::GameObject&) {});
  TemplatePool<Engine::GameObject> pool;
  std::vector<Engine::GameObject*> out(8);
  for (int round = 0; round < 2; ++round) {
    for (auto& o : out) o = pool.Get(tile);
    for (auto* o : out) pool.Put(o);
  }

  AllocationCounter counter;
  for (int round = 0; round < 10; ++round) {
    for (auto& o : out) o = pool.Get(tile);
    // Gives back last to first, while the warm-up went first to last, so the zero count does not
    // depend on one order.
    for (auto it = out.rbegin(); it != out.rend(); ++it) pool.Put(*it);
  }
  EXPECT_EQ(counter.Count(), 0u);
  pool.Clear();
  Engine::Runtime::Reset();
}

// Once its objects exist, a pool never grows its own lists or map, whatever the order they
// come and go in: more given back than ever before, or a free clone of another template.
TEST(WarmPools, NewHighsOfExistingObjectsAllocateNothing) {
  int storage[4] = {};
  int next = 0;
  GenericPool<int*> ints([&] { return &storage[next++]; });
  std::vector<int*> out;
  for (int i = 0; i < 4; ++i) out.push_back(ints.Get());
  // The free list has held one object so far; the measured loop takes it from one to four.
  ints.Pool(out[0]);

  Engine::Runtime::Reset();
  Engine::SceneManager::Register("S", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("S");
  const auto& a = Engine::Templates::Register("A", [](Engine::GameObject&) {});
  const auto& b = Engine::Templates::Register("B", [](Engine::GameObject&) {});
  TemplatePool<Engine::GameObject> clones;
  clones.Put(clones.Get(a));
  Engine::GameObject* fromB = clones.Get(b);

  AllocationCounter counter;
  for (size_t i = 1; i < out.size(); ++i) ints.Pool(out[i]);
  // Reuses A's free clone while B's is still out, which puts two clones out at once for the first
  // time.
  Engine::GameObject* fromA = clones.Get(a);
  EXPECT_EQ(counter.Count(), 0u);
  clones.Put(fromA);
  clones.Put(fromB);
  clones.Clear();
  Engine::Runtime::Reset();
}

TEST(WarmPools, PooledCollectionsAllocateNothing) {
  auto use = [] {
    auto list = ListPool::Get<int>();
    auto set = HashSetPool::Get<int>();
    auto queue = QueuePool::Get<int>();
    for (int i = 0; i < 300; ++i) {
      list->push_back(i);
      set->insert(i);
      queue->push(i);
      // Pops at i = 0, 3, ..., 297, so 100 of the 300 leave and the queue goes back to its pool
      // with 200 still inside.
      if (i % 3 == 0) queue->pop();
    }
  };
  use();
  use();

  AllocationCounter counter;
  for (int round = 0; round < 10; ++round) use();
  EXPECT_EQ(counter.Count(), 0u);
}

TEST(WarmPools, WeightedPicksAndLootDrawsAllocateNothing) {
  std::vector<std::pair<int, int>> directions{{0, 1}, {1, 2}, {2, 1}, {3, 2}};
  std::vector<float> distances{1.0f, 4.0f, 2.0f};
  Kiv::Data::LootTableData<int> table{{{2, {nullptr, 1}}, {3, {nullptr, 2}}}};
  auto weight = [](float d) { return 1.0f / d; };
  GetWeightedRandomElement(distances, weight); // warms the pooled weight list

  AllocationCounter counter;
  int sum = 0;
  for (int i = 0; i < 100; ++i) {
    sum += GetWeightedRandomKey(directions);
    sum += static_cast<int>(GetWeightedRandomElement(distances, weight));
    // Both loot types are null, so guaranteed must be false here: with true they would be left out
    // and Drop would return null, which this line dereferences.
    sum += Kiv::Data::LootTableData<int>::Drop(table, false)->quantity;
  }
  EXPECT_EQ(counter.Count(), 0u);
  // A round adds at least 1 for the distance and 1 for the quantity, so 100 rounds sum to 200 or
  // more.
  EXPECT_GT(sum, 0);
}

TEST(WarmPools, FrameHooksAllocateNothingPerFrame) {
  Engine::Runtime::Reset();
  Lifecycle::Install();
  MainThreadDispatcher::Initialize();
  int ticks = 0;
  auto update = Lifecycle::OnUpdate().Subscribe([&] { ++ticks; });
  auto second = Lifecycle::OnSecondPassed().Subscribe([&] { ++ticks; });
  Engine::FrameLoop::RunFrame(0.1f);

  AllocationCounter counter;
  for (int i = 0; i < 30; ++i) Engine::FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(counter.Count(), 0u);
  // 30 measured updates, 3 second ticks and 1 warm-up update: 31 frames of 0.1 s make 3.1 s.
  EXPECT_EQ(ticks, 30 + 3 + 1);
  // The callbacks hold a reference to the local ticks, so they leave the static events before it
  // goes out of scope.
  Lifecycle::OnUpdate().Unsubscribe(update);
  Lifecycle::OnSecondPassed().Unsubscribe(second);
  MainThreadDispatcher::Shutdown();
  Engine::Runtime::Reset();
}
