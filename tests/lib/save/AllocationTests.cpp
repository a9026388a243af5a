/*
 * Guards the frame loop against heap allocations while balances change but no save is due.
 */
#include "SaveFixture.h"
#include "engine/core/FrameLoop.h"
#include "lib/currency/CurrencyModel.h"
#include "tests/support/AllocationCounter.h"

using AllocationTest = SaveFixture;

TEST_F(AllocationTest, FramesBetweenSavesAndBalanceChangesDoNotAllocate) {
  auto coins = std::make_shared<Kiv::Currency::CurrencyModel>();
  _manager->TryLoad(coins, nullptr, "currencies");
  const std::string coin = "coin";
  coins->ChangeCurrency(coin, 1.0f);
  Engine::FrameLoop::RunFrame(0.016f); // writes, then waits autoSaveTime
  // Counting starts after the first write. The 100 frames last 1.6 seconds, too short for the next
  // automatic save, and the coin entry already exists.
  TestSupport::AllocationCounter counter;
  for (int frame = 0; frame < 100; ++frame) {
    coins->ChangeCurrency(coin, 1.0f);
    Engine::FrameLoop::RunFrame(0.016f);
  }
  EXPECT_EQ(counter.Count(), 0u);
  _manager->Save();
  EXPECT_GT(counter.Count(), 0u) << "the counter sees a write's allocations";
}
