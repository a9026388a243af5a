#pragma once
#include <cstddef>

namespace Engine::PhysicsDetail {

// Routes Bullet's allocations through recycling size-class free lists on top of operator
// new. Bullet frees and re-creates tree nodes, pairs and arrays as bodies move; recycling
// keeps steady-state steps off the heap. Call before Bullet allocates anything.
void InstallBulletAllocator();

// What each block keeps in front of the bytes Bullet asked for.
inline constexpr size_t BulletBlockHeader = 16;

// Makes sure count blocks for Bullet allocations of bytes each wait in the free lists (the
// lists outlive worlds, so a later world finds them too).
void ReserveBulletBlocks(size_t bytes, size_t count);

} // namespace Engine::PhysicsDetail
