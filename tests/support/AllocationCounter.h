#pragma once
#include <cstdint>

namespace TestSupport {

// Counts the heap allocations (operator new in any form) made on this thread while it lives.
// Only works in a test binary that links test_alloc_counter, which replaces operator new:
//   AllocationCounter counter;
//   RunOneFrame();
//   EXPECT_EQ(counter.Count(), 0u);
class AllocationCounter {
public:
  AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  uint64_t Count() const;
  // Starts counting afresh from now.
  void Reset();

  // Allocations on this thread since the program started.
  static uint64_t ThreadTotal();

private:
  uint64_t _start;
};

} // namespace TestSupport
