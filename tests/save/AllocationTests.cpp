/*
 * Counts calls to the replaced global operator new to show that frames and balance changes between
 * two saves allocate nothing.
 */
#include "SaveFixture.h"
#include "engine/core/FrameLoop.h"
#include "lib/currency/CurrencyModel.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pair below is matched; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using AllocationTest = SaveFixture;

TEST_F(AllocationTest, FramesBetweenSavesAndBalanceChangesDoNotAllocate) {
  auto coins = std::make_shared<Kiv::Currency::CurrencyModel>();
  _manager->TryLoad(coins, nullptr, "currencies");
  const std::string coin = "coin";
  // The first change and its save come before the baseline, so their one-time allocations are not
  // counted.
  coins->ChangeCurrency(coin, 1.0f);
  Engine::FrameLoop::RunFrame(0.016f); // writes, then waits autoSaveTime
  const long before = g_allocations;
  // The loop covers 100 * 0.016 = 1.6 s; a save falling due within it would allocate and fail the
  // check.
  for (int frame = 0; frame < 100; ++frame) {
    coins->ChangeCurrency(coin, 1.0f);
    Engine::FrameLoop::RunFrame(0.016f);
  }
  EXPECT_EQ(g_allocations - before, 0);
  _manager->Save();
  EXPECT_GT(g_allocations - before, 0) << "the counter sees a write's allocations";
}
