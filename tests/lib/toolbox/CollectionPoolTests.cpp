/*
 * Tests pooled collections, which are borrowed through a guard or a plain reference and go back
 * empty to the free stack of their own type. Disposal may come from the guard at scope end, from
 * Dispose by hand, or from both, and an instance must still end up free just once. Free stacks
 * outlive a single test, so tests that compare counts or addresses depend on what was disposed
 * before.
 */
#include "lib/toolbox/DictionaryPool.h"
#include "lib/toolbox/HashSetPool.h"
#include "lib/toolbox/ListPool.h"
#include "lib/toolbox/PriorityQueuePool.h"
#include "lib/toolbox/QueuePool.h"
#include "lib/toolbox/StackPool.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace Kiv::Toolbox;

namespace {
// An element type no other test uses, so its free stack starts empty.
struct Cell {
  int x;
  bool operator==(const Cell&) const = default;
};
using CellList = CollectionPools::List<Cell>;
} // namespace

TEST(CollectionPools, DisposingTwiceLeavesOneFreeInstance) {
  CellList& list = CollectionPools::GetList<Cell>();
  list.push_back({1});
  list.Dispose();
  // The second call must change nothing. If it put the list on the free stack again, the two
  // GetList calls below would return the same instance to two owners.
  list.Dispose();
  EXPECT_TRUE(list.Pooled());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(CollectionPools::FreeCount<CellList>(), 1u);

  CellList& a = CollectionPools::GetList<Cell>();
  CellList& b = CollectionPools::GetList<Cell>();
  EXPECT_EQ(&a, &list);
  EXPECT_NE(&a, &b);
  EXPECT_FALSE(a.Pooled());
  a.Dispose();
  b.Dispose();
}

TEST(CollectionPools, EveryElementTypeHasItsOwnFreeStack) {
  auto ints = ListPool::Get<int>();
  // Kept as an untyped address, since lists of int and of float are different types and could not
  // be compared directly.
  void* intList = &*ints;
  ints.Dispose();
  auto floats = ListPool::Get<float>();
  EXPECT_NE(static_cast<void*>(&*floats), intList);
  // The temporary guard lives to the end of this statement, then gives the list back.
  EXPECT_EQ(static_cast<void*>(&*ListPool::Get<int>()), intList);
}

TEST(CollectionPools, GuardsDisposeAtScopeEndButNeverAnotherOwnersCollection) {
  CellList* seen;
  {
    auto list = ListPool::Get<Cell>();
    seen = &*list;
    list->push_back({1});
  }
  EXPECT_TRUE(seen->Pooled());

  auto stale = ListPool::Get<Cell>();
  stale->Dispose(); // disposed by hand, guard still alive
  auto owner = ListPool::Get<Cell>();
  // The rest of the test needs both guards to point at one instance: disposed by hand through
  // stale, then handed out again to owner.
  ASSERT_EQ(&*owner, &*stale);
  // A guard that had not noticed the new owner would empty and free a list still in use.
  stale.Dispose();
  EXPECT_FALSE(owner->Pooled());
}

TEST(CollectionPools, ContentFormsFillInOrderAndCollapseDuplicates) {
  std::vector<int> content{3, 1, 3, 2};
  auto list = ListPool::Get(content);
  EXPECT_EQ(static_cast<std::vector<int>&>(*list), content);
  auto set = HashSetPool::Get(content);
  // The repeated 3 collapses, which leaves 1, 2 and 3.
  EXPECT_EQ(set->size(), 3u);
  auto fromPairs = DictionaryPool::Get(std::map<std::string, int>{{"a", 1}, {"b", 2}});
  EXPECT_EQ(fromPairs->at("b"), 2);
  auto fromTuples = DictionaryPool::Get(std::vector<std::tuple<int, float>>{{1, 0.5f}, {2, 1.5f}});
  EXPECT_EQ(fromTuples->at(2), 1.5f);
}

TEST(CollectionPools, ARepeatedKeyThrowsAndTheDictionaryGoesBack) {
  using Dict = CollectionPools::Dictionary<char, int>;
  std::vector<std::pair<char, int>> content{{'k', 1}, {'k', 2}};
  EXPECT_THROW(DictionaryPool::Get(content), std::invalid_argument);
  size_t free = CollectionPools::FreeCount<Dict>();
  // Free and created counts match only when nothing is still out, so the half-filled dictionary
  // was given back before the exception got here.
  EXPECT_EQ(free, CollectionPools::InstanceCount<Dict>());
  auto next = DictionaryPool::Get<char, int>();
  EXPECT_TRUE(next->empty());
}

TEST(CollectionPools, QueuesStacksAndPriorityQueuesComeBackEmpty) {
  {
    auto queue = QueuePool::Get<int>();
    auto stack = StackPool::Get<int>();
    auto byPriority = PriorityQueuePool::Get<int>();
    // The order 3, 1, 2 tells the three apart: the queue gives the first in (3), the stack the
    // last in (2), the priority queue the lowest priority (1).
    for (int i : {3, 1, 2}) {
      queue->push(i);
      stack->push(i);
      byPriority->Enqueue(i, i);
    }
    EXPECT_EQ(queue->front(), 3);
    EXPECT_EQ(stack->top(), 2);
    EXPECT_EQ(byPriority->Dequeue(), 1);
  }
  EXPECT_TRUE(QueuePool::Get<int>()->empty());
  EXPECT_TRUE(StackPool::Get<int>()->empty());
  EXPECT_EQ(PriorityQueuePool::Get<int>()->Count(), 0);
}
