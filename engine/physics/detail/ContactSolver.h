#pragma once
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Engine::PhysicsDetail {

// Bullet's sequential-impulse solver with pools that can be sized up front: they only ever
// grow, so sized for the busiest step a scene expects, the solver never allocates in play.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
  void Reserve(int bodies, int contactPoints) {
    m_tmpSolverBodyPool.reserve(bodies + 1); // one extra for the shared fixed body
    m_tmpSolverContactConstraintPool.reserve(contactPoints);
    m_orderTmpConstraintPool.reserve(contactPoints);
    // Two friction directions per contact point.
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * contactPoints);
    m_orderFrictionConstraintPool.reserve(2 * contactPoints);
  }
};

} // namespace Engine::PhysicsDetail
