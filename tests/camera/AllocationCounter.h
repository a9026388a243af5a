#pragma once
#include <cstddef>

// Counts global operator new calls in this test binary (see AllocationCounter.cpp).
namespace AllocationCounter {
size_t Count();
} // namespace AllocationCounter
