#include "engine/physics/detail/BulletMemory.h"
#include "engine/physics/detail/ContactSolver.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <vector>

namespace Engine {
using namespace PhysicsDetail;

namespace {
// What one moving body may meet in the busiest step: the tiles around it and a heap of others.
// Many of those pairs only overlap in their boxes, so one contact point per pair is ample.
constexpr int PairsPerBody = 16;
constexpr size_t GrowthBlockMin = 64;
constexpr size_t GrowthBlockMax = 64 * 1024;
constexpr size_t GrowthBlocksPerSize = 8;
// Far above the broadphase's own proxy ids, so warming pairs never match a real one.
constexpr int WarmProxyIds = 1 << 30;

// Adds and removes pairs until the pair cache's array and hash table hold pairs entries: both
// only ever grow, and Bullet offers no other way to size them.
void WarmPairCache(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs) {
  if (cache.getNumOverlappingPairs() + pairs <= cache.getOverlappingPairArray().capacity()) return;
  std::vector<btBroadphaseProxy> proxies(static_cast<size_t>(pairs) + 1);
  for (size_t i = 0; i < proxies.size(); ++i) {
    proxies[i].m_uniqueId = WarmProxyIds + static_cast<int>(i);
    proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
  }
  btOverlapFilterCallback* filter = cache.getOverlapFilterCallback();
  cache.setOverlapFilterCallback(nullptr); // the game's filter reads real collision objects
  for (size_t i = 1; i < proxies.size(); ++i) cache.addOverlappingPair(&proxies[0], &proxies[i]);
  for (size_t i = 1; i < proxies.size(); ++i) cache.removeOverlappingPair(&proxies[0], &proxies[i], &dispatcher);
  cache.setOverlapFilterCallback(filter);
}
} // namespace

void PhysicsWorld::Reserve(int colliders, int bodies) {
  colliders = std::max(colliders, 0);
  bodies = std::max(bodies, 0);
  const int objects = colliders + bodies;
  btCollisionObjectArray& list = _world->getCollisionObjectArray();
  list.reserve(std::max(list.capacity(), objects));
  // A proxy and about two tree nodes per object in the broadphase.
  const int live = _world->getNumCollisionObjects();
  if (objects > live) {
    ReserveBulletBlocks(sizeof(btDbvtProxy), static_cast<size_t>(objects - live));
    ReserveBulletBlocks(sizeof(btDbvtNode), 2 * static_cast<size_t>(objects - live));
  }
  // Bullet's per-step lists (an island's bodies and manifolds) grow by doubling when a step
  // is busier than any before; blocks of each size wait for them in the free lists.
  for (size_t block = GrowthBlockMin; block <= GrowthBlockMax; block *= 2)
    ReserveBulletBlocks(block - BulletBlockHeader, GrowthBlocksPerSize);
  const int pairs = bodies * PairsPerBody;
  // Manifolds past the dispatcher's own pool come from the free lists.
  ReserveBulletBlocks(sizeof(btPersistentManifold), static_cast<size_t>(bodies) * 8);
  WarmPairCache(*_broadphase->getOverlappingPairCache(), *_dispatcher, pairs);
  _solver->Reserve(bodies, pairs);
  static_cast<DynamicsWorld&>(*_world).Reserve(bodies);
  const auto perBody = static_cast<size_t>(bodies);
  for (auto* v : {&_bodies, &_pendingBodies, &_dirtyBodies, &_movedBodies})
    v->reserve(std::max(v->capacity(), perBody));
}

} // namespace Engine
