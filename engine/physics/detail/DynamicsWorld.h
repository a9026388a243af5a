#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <vector>

namespace Engine::PhysicsDetail {

// Bullet's island bookkeeping walks every collision object twice per step, though it only
// ever changes the bodies that can move: a static keeps the tags it was created with (island
// -1, no solver body). This one walks the world's non-static bodies in world order, so the
// islands, and the solver's order, come out exactly as Bullet's own.
class MovingIslandManager final : public btSimulationIslandManager {
public:
  explicit MovingIslandManager(const btAlignedObjectArray<btRigidBody*>& bodies) : _bodies(bodies) {
    Reserve(ReservedBodies);
  }

  // The union-find never shrinks, so sized for the most bodies it never grows in play.
  void Reserve(int bodies) {
    _moving.reserve(static_cast<size_t>(bodies));
    if (bodies > getUnionFind().getNumElements()) initUnionFind(bodies);
  }

  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    CollectMoving();
    int index = 0;
    for (btCollisionObject* obj : _moving) {
      if (!obj->isStaticOrKinematicObject()) obj->setIslandTag(index++);
      obj->setCompanionId(-1);
      obj->setHitFraction(btScalar(1));
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld*) override {
    btUnionFind& islands = getUnionFind();
    int index = 0;
    for (btCollisionObject* obj : _moving) {
      if (obj->isStaticOrKinematicObject()) {
        obj->setIslandTag(-1);
        obj->setCompanionId(-2);
        continue;
      }
      obj->setIslandTag(islands.find(index));
      // Where the island pass finds the object again.
      islands.getElement(index).m_sz = obj->getWorldArrayIndex();
      obj->setCompanionId(-1);
      ++index;
    }
  }

private:
  void CollectMoving() {
    _moving.clear();
    for (int i = 0; i < _bodies.size(); ++i) _moving.push_back(_bodies[i]);
    std::sort(_moving.begin(), _moving.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
  }

  static constexpr int ReservedBodies = 256;

  const btAlignedObjectArray<btRigidBody*>& _bodies;
  std::vector<btCollisionObject*> _moving;
};

// Bullet's world walks every collision object for these passes; statics never need them,
// so only the non-static bodies are visited.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), _islands(m_nonStaticRigidBodies) {
    if (m_ownsIslandManager) {
      m_islandManager->~btSimulationIslandManager();
      btAlignedFree(m_islandManager);
    }
    m_islandManager = &_islands;
    m_ownsIslandManager = false;
  }
  ~DynamicsWorld() override { m_islandManager = nullptr; }

  void Reserve(int bodies) {
    _islands.Reserve(bodies);
    m_nonStaticRigidBodies.reserve(std::max(m_nonStaticRigidBodies.capacity(), bodies));
  }

  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
  }

protected:
  void saveKinematicState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING)
        body->saveKinematicState(timeStep);
    }
  }

private:
  MovingIslandManager _islands;
};

} // namespace Engine::PhysicsDetail
