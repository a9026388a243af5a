#pragma once

namespace Engine::PhysicsDetail {

// Routes Bullet's allocations through recycling size-class free lists on top of operator
// new. Bullet frees and re-creates tree nodes, pairs and arrays as bodies move; recycling
// keeps steady-state steps off the heap. Call before Bullet allocates anything.
void InstallBulletAllocator();

} // namespace Engine::PhysicsDetail
