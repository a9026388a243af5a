/*
 * Runs a busy physics scene and checks that its frames make no counted allocation once warm. Six
 * balls move over tiles inside a trigger box, a spring ties the first to a kinematic mover, and a
 * component on the trigger queries the world at each fixed step.
 */
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/AllocationCounter.h"

#include <array>

using namespace Engine;
using PhysicsTests::PhysicsTest;

namespace {

struct Prober : Component {
  // Result buffers of fixed size live in the component, so the queries have storage to write into
  // without asking for more.
  std::array<Collider*, 32> found{};
  std::array<RaycastHit, 8> hits{};
  int stays = 0;
  void FixedUpdate() override {
    Physics::OverlapSphere({0, 1, 0}, 3.0f, found);
    Physics::RaycastAll({-10, 0.2f, 0}, {1, 0, 0}, hits);
    RaycastHit hit;
    Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit);
    Physics::OverlapCapsule({-2, 1, 0}, {2, 1, 0}, 0.5f, found);
    Physics::OverlapBox({0, 0, 0}, {3, 1, 1}, found);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
};

TEST_F(PhysicsTest, SteadyStateFramesDoNotAllocate) {
  for (int x = -8; x <= 8; ++x) StaticBox("tile", {x, -1, 0});
  BoxCollider* zone = StaticBox("zone", {0, 1, 0}, {16, 4, 2});
  zone->SetIsTrigger(true);
  auto* prober = zone->GetGameObject().AddComponent<Prober>();
  Rigidbody* first = nullptr;
  for (int i = 0; i < 6; ++i) {
    Rigidbody* rb = Ball("ball", {-5.0f + 2.0f * i, 0.6f, 0}, 0.4f);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY);
    rb->SetDrag(0.5f);
    if (!first) first = rb;
  }
  auto* joint = first->GetGameObject().AddComponent<SpringJoint>();
  GameObject* kinematic = Object("mover", {0, 3, 0});
  kinematic->AddComponent<CapsuleCollider>();
  auto* mover = kinematic->AddComponent<Rigidbody>();
  mover->SetIsKinematic(true);
  joint->SetConnectedBody(mover);
  auto frame = [&](int i) {
    first->AddForce({std::sin(i * 0.1f) * 20.0f, 0, 0});
    mover->MovePosition({std::sin(i * 0.05f), 3, 0});
    Steps(1);
  };
  // Warm up over two periods of the motion: pools, pair caches and solver buffers reach the
  // size this scene needs.
  for (int i = 0; i < 252; ++i) frame(i);

  TestSupport::AllocationCounter counter;
  // Another 126 frames, one full period of the mover (2 * pi / 0.05) and two of the force, so the
  // whole motion is counted.
  for (int i = 252; i < 378; ++i) frame(i);
  EXPECT_EQ(counter.Count(), 0u);
  // Shows that trigger callbacks really ran, so the zero above does not come from an idle scene.
  EXPECT_GT(prober->stays, 0);
}

} // namespace
