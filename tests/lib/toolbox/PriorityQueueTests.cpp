/*
 * Checks a string queue ordered by numeric priority: the order items leave in, the error text on
 * an empty queue, and how enumeration reacts to changes. Drain empties a queue through Dequeue so
 * its whole order can be compared at once, and ErrorOf turns a thrown std::logic_error into its
 * message, or "" when nothing was thrown.
 */
#include "lib/toolbox/PriorityQueue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Kiv::Toolbox::PriorityQueue;

namespace {
std::vector<std::string> Drain(PriorityQueue<std::string>& q) {
  std::vector<std::string> out;
  while (q.Count() > 0) out.push_back(q.Dequeue());
  return out;
}

template <typename F> std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}
} // namespace

TEST(PriorityQueue, LowestFirstAndLatestAmongEquals) {
  PriorityQueue<std::string> q;
  q.Enqueue("a", 2);
  q.Enqueue("b", 1);
  q.Enqueue("c", 2);
  // NaN ranks below 1 and 2, so it leaves first. Between the two items of priority 2, c was queued
  // later and comes out before a.
  q.Enqueue("nan", std::nan(""));
  EXPECT_EQ(q.Peek(), "nan");
  EXPECT_EQ(Drain(q), (std::vector<std::string>{"nan", "b", "c", "a"}));
}

TEST(PriorityQueue, EmptyQueueErrors) {
  PriorityQueue<std::string> q;
  EXPECT_EQ(ErrorOf([&] { q.Dequeue(); }), "The queue is empty");
  EXPECT_EQ(ErrorOf([&] { q.Peek(); }), "The queue is empty");
}

TEST(PriorityQueue, EnumerationWalksInOrderAndFailsAfterAChange) {
  PriorityQueue<std::string> q;
  q.Enqueue("x", 5);
  q.Enqueue("y", 1);
  std::vector<std::string> seen;
  for (const auto& item : q) seen.push_back(item);
  EXPECT_EQ(seen, (std::vector<std::string>{"y", "x"}));
  EXPECT_EQ(q.Count(), 2);

  auto e = q.GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  q.Peek();
  EXPECT_TRUE(e.MoveNext()); // Peek changes nothing
  EXPECT_FALSE(e.MoveNext());
  q.Enqueue("z", 0);
  EXPECT_EQ(ErrorOf([&] { e.MoveNext(); }), "The queue was modified during iteration");
  EXPECT_EQ(ErrorOf([&] { e.Reset(); }), "The queue was modified during iteration");
  EXPECT_EQ(ErrorOf([&] {
              for (const auto& item : q) {
                // z has priority 0 and is visited first. The loop's next step then meets the
                // changed queue and throws.
                if (item == "z") q.Dequeue();
              }
            }),
            "The queue was modified during iteration");
}
