#pragma once
#include <cstdint>

namespace TestSupport {

// Counts the heap allocations (operator new in any form) made on this thread while it lives.
// Only works in a test binary that links test_alloc_counter, which replaces operator new:
//   AllocationCounter counter;
//   RunOneFrame();
//   EXPECT_EQ(counter.Count(), 0u);
// To find who allocates, run the test with DRILLER_ALLOC_TRAP=1 under
// `gdb -ex 'break DrillerAllocationTrap' -ex run -ex bt --args TEST_BINARY --gtest_filter=...`.
class AllocationCounter {
public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  uint64_t Count() const;
  // Starts counting afresh from now.
  void Reset();

  // Allocations on this thread since the program started.
  static uint64_t ThreadTotal();

private:
  uint64_t _start;
  bool _trapping;
};

} // namespace TestSupport
