#include "engine/physics/detail/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Engine::PhysicsDetail {
namespace {
// Blocks of 32 B .. 64 KiB are recycled; larger ones go straight to the heap.
constexpr int kMinShift = 5;
constexpr int kClasses = 12;
constexpr uint32_t kUnpooled = 0xFFFFFFFFu;
// Keeps the payload 16-byte aligned, as Bullet's own aligned allocator expects of malloc.
constexpr size_t kHeader = BulletBlockHeader;

struct FreeBlock {
  FreeBlock* Next;
};

std::array<FreeBlock*, kClasses> g_free{};

int ClassFor(size_t total) {
  const int shift = std::bit_width(total - 1);
  return shift < kMinShift ? 0 : shift - kMinShift;
}

void* Allocate(size_t size) {
  const size_t total = size + kHeader;
  const int cls = ClassFor(total);
  void* block;
  if (cls >= kClasses) {
    block = ::operator new(total);
  } else if (FreeBlock* head = g_free[cls]) {
    g_free[cls] = head->Next;
    block = head;
  } else {
    block = ::operator new (size_t{1} << (cls + kMinShift));
  }
  *static_cast<uint32_t*>(block) = cls >= kClasses ? kUnpooled : static_cast<uint32_t>(cls);
  return static_cast<std::byte*>(block) + kHeader;
}

void Free(void* p) {
  if (!p) return;
  void* block = static_cast<std::byte*>(p) - kHeader;
  const uint32_t cls = *static_cast<uint32_t*>(block);
  if (cls == kUnpooled) {
    ::operator delete(block);
    return;
  }
  auto* node = static_cast<FreeBlock*>(block);
  node->Next = g_free[cls];
  g_free[cls] = node;
}
} // namespace

void InstallBulletAllocator() { btAlignedAllocSetCustom(&Allocate, &Free); }

// Taken through Bullet's own aligned allocation and given back, so the blocks land in the size
// class its requests use; blocks already free are taken first, so nothing piles up.
void ReserveBulletBlocks(size_t bytes, size_t count) {
  std::vector<void*> blocks(count);
  for (void*& block : blocks) block = btAlignedAlloc(bytes, 16);
  for (void* block : blocks) btAlignedFree(block);
}

} // namespace Engine::PhysicsDetail
