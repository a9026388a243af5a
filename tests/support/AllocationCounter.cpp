/*
 * Replaces the global allocation operators so that tests can count allocations. Each form of new
 * goes through one of two helpers that add to a per-thread total, and an AllocationCounter reports
 * how far that total has grown since it was made or last reset. Allocations on other threads are
 * therefore not seen.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

// A place for a debugger's breakpoint: with DRILLER_ALLOC_TRAP set, every allocation made
// while a counter lives calls it, so `break DrillerAllocationTrap` shows who allocated.
extern "C" __attribute__((noinline)) void DrillerAllocationTrap() { asm volatile(""); }

namespace {
thread_local uint64_t t_allocations = 0;
// A count rather than a flag, so when trapping counters are nested, the end of an inner one does
// not stop the outer one.
thread_local int t_trapping = 0;

void Count() {
  ++t_allocations;
  if (t_trapping > 0) DrillerAllocationTrap();
}

void* Allocate(std::size_t size) {
  Count();
  // malloc(0) may return null, which would look like a failure here, so at least one byte is
  // requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  Count();
  auto align = static_cast<std::size_t>(alignment);
  // posix_memalign rejects alignments smaller than a pointer; with 8-byte pointers, a request for
  // 4 is raised to 8.
  if (align < sizeof(void*)) align = sizeof(void*);
  void* p = nullptr;
  if (posix_memalign(&p, align, size ? size : 1) != 0) throw std::bad_alloc();
  return p;
}
} // namespace

namespace TestSupport {

AllocationCounter::AllocationCounter()
    : _start(t_allocations), _trapping(std::getenv("DRILLER_ALLOC_TRAP") != nullptr) {
  if (_trapping) ++t_trapping;
}
AllocationCounter::~AllocationCounter() {
  // The trap count is per thread, so a counter has to be destroyed on the thread that made it.
  if (_trapping) --t_trapping;
}
uint64_t AllocationCounter::Count() const { return t_allocations - _start; }
// Moves only this counter's baseline; the thread total keeps growing, so other live counters are
// unaffected.
void AllocationCounter::Reset() { _start = t_allocations; }
uint64_t AllocationCounter::ThreadTotal() { return t_allocations; }

} // namespace TestSupport

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // This form must report failure as null, so the exception from the helper is caught here. The
  // attempt has already been counted.
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, alignment);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return operator new(size, alignment, tag);
}

// Memory from malloc and from posix_memalign may both be released with free, so the plain, sized
// and aligned forms can all share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
