/*
 * Drives rigid bodies, colliders and raycasts through the fixture's helpers and compares the
 * results with values worked out by hand. A typical test builds its objects, sets the body up,
 * advances the world with Steps and then reads both the body and its Transform, since the engine
 * has to keep the two in agreement. Positions assume unit-sized default shapes and a step of 0.02
 * s. Tests that loop over cases reset the runtime first, so pointers from an earlier case must not
 * be reused.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

using namespace Engine;
using PhysicsTests::PhysicsTest;

namespace {

// With 50 steps of 0.02 s the speed is -9.81 and the height 10 - 9.81 * 0.0004 * 1275, about
// 4.997. Moving before updating the velocity would use 1225 instead and end near 5.193, so the
// tolerance tells the two orders apart.
TEST_F(PhysicsTest, FallingBodyFollowsSemiImplicitEuler) {
  Rigidbody* rb = Ball("ball", {0, 10, 0});
  const int n = 50;
  Steps(n);
  const float g = 9.81f, dt = Dt();
  EXPECT_NEAR(rb->Velocity().y, -g * dt * n, 1e-3f);
  // Velocity first, then position: y = y0 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(rb->GetTransform().Position().y, 10.0f - g * dt * dt * n * (n + 1) / 2.0f, 1e-3f);
  // The body's own position and the one written to the Transform must match after a step.
  EXPECT_NEAR(rb->Position().y, rb->GetTransform().Position().y, 1e-5f);
}

// Gravity is added before the drag division, so the velocity gained in a step is damped in that
// same step. With drag 2 and no gravity, 5 becomes 5 / 1.04, about 4.808, after one step.
// Comparing at each step catches a wrong formula before the decay hides it.
TEST_F(PhysicsTest, DragScalesVelocityByEngineFormulaEachStep) {
  struct Case {
    float drag;
    bool gravity;
  };
  for (Case c : {Case{0.0f, false}, Case{2.0f, false}, Case{0.5f, true}, Case{10.0f, true}}) {
    Runtime::Reset();
    Rigidbody* rb = Ball("ball", {0, 100, 0});
    rb->SetDrag(c.drag);
    rb->SetUseGravity(c.gravity);
    rb->SetVelocity({5, 0, 0});
    glm::vec3 expected(5, 0, 0);
    const glm::vec3 g = c.gravity ? glm::vec3(0, -9.81f, 0) : glm::vec3(0.0f);
    for (int i = 0; i < 30; ++i) {
      Steps(1);
      expected = (expected + g * Dt()) * (1.0f / (1.0f + c.drag * Dt()));
      ASSERT_NEAR(rb->Velocity().x, expected.x, 1e-4f) << "drag " << c.drag << " step " << i;
      ASSERT_NEAR(rb->Velocity().y, expected.y, 1e-4f) << "drag " << c.drag << " step " << i;
    }
  }
}

// On 2 kg, Force gives 4 * 0.02 / 2 = 0.04 and Impulse 4 / 2 = 2, while Acceleration (0.08) and
// VelocityChange (4) ignore the mass. No drag term is expected, so a nonzero default drag would
// break the second check.
TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    glm::vec3 expected; // velocity after one step of (4, 0, 0) on a 2 kg body
  };
  const float dt = 0.02f;
  for (Case c : {Case{ForceMode::Force, {4 * dt / 2, 0, 0}}, Case{ForceMode::Acceleration, {4 * dt, 0, 0}},
                 Case{ForceMode::Impulse, {2, 0, 0}}, Case{ForceMode::VelocityChange, {4, 0, 0}}}) {
    Runtime::Reset();
    Rigidbody* rb = Ball("ball", {0, 0, 0});
    rb->SetUseGravity(false);
    rb->SetMass(2.0f);
    rb->AddForce({4, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->Velocity().x, c.expected.x, 1e-5f) << static_cast<int>(c.mode);
    Steps(1); // applied once, not again
    EXPECT_NEAR(rb->Velocity().x, c.expected.x, 1e-5f) << static_cast<int>(c.mode);
  }
}

// Force and torque push on the locked axes as well as the free ones, so the zeros below come from
// the constraints and not from a lack of input.
TEST_F(PhysicsTest, ZPlaneLockKeepsBodyInPlaneTurningOnlyAboutZ) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY);
  rb->SetAngularDrag(0.0f);
  for (int i = 0; i < 40; ++i) {
    rb->AddForce({3, 2, 5});
    rb->AddTorque({1, 2, 0.5f});
    Steps(1);
  }
  const Transform& t = rb->GetTransform();
  EXPECT_FLOAT_EQ(t.Position().z, 0.0f);
  EXPECT_FLOAT_EQ(rb->Velocity().z, 0.0f);
  EXPECT_GT(t.Position().x, 0.1f);
  EXPECT_FLOAT_EQ(rb->AngularVelocity().x, 0.0f);
  EXPECT_FLOAT_EQ(rb->AngularVelocity().y, 0.0f);
  EXPECT_GT(rb->AngularVelocity().z, 0.1f);
  // The body's local z axis leaves world z as soon as any turn about x or y slips in, even if the
  // angular velocity reads zero afterwards.
  const glm::vec3 up = t.Rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(up.z, 1.0f, 1e-4f); // still facing out of the plane
}

// The torque asks for 1000 rad/s in one step. The result is compared with the body's own limit, so
// changing the default limit does not break this.
TEST_F(PhysicsTest, AngularVelocityIsClampedToMaximum) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  rb->SetUseGravity(false);
  rb->AddTorque({0, 0, 1000}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(glm::length(rb->AngularVelocity()), rb->MaxAngularVelocity(), 1e-3f);
}

TEST_F(PhysicsTest, BodyComesToRestOnStaticBoxAndFallsWhenItIsRemoved) {
  BoxCollider* floor = StaticBox("floor", {0, 0, 0}, {4, 1, 4});
  Rigidbody* rb = Ball("ball", {0, 2, 0});
  Steps(200); // long enough to fall asleep
  // The floor's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1.
  EXPECT_NEAR(rb->GetTransform().Position().y, 1.0f, 0.05f);
  EXPECT_TRUE(rb->IsSleeping());
  // Taking the support away has to wake the sleeper, or it would hang at 1. Ten steps of free fall
  // drop it about 0.22, well past the 0.9 mark.
  floor->GetGameObject().SetActive(false);
  Steps(10);
  EXPECT_LT(rb->GetTransform().Position().y, 0.9f);
}

// Bodies touching each other share an island: they sleep together and wake together, however
// statics coming and going shuffled the world's objects; a body apart sleeps on.
TEST_F(PhysicsTest, TouchingBodiesSleepAndWakeAsOneIsland) {
  std::vector<BoxCollider*> early;
  // These stand at x 20 to 30, beyond the floor's edge at 10, so they touch none of the bodies.
  for (int i = 0; i < 6; ++i) early.push_back(StaticBox("early", {20.0f + 2.0f * i, 0, 0}));
  StaticBox("floor", {0, 0, 0}, {20, 1, 4});
  auto box = [](const char* name, const glm::vec3& at) {
    GameObject* go = Object(name, at);
    go->AddComponent<BoxCollider>();
    return go->AddComponent<Rigidbody>();
  };
  Rigidbody* apart = Ball("apart", {-6, 2, 0});
  Rigidbody* bottom = box("bottom", {0, 1, 0});
  Rigidbody* top = box("top", {0, 2.05f, 0});
  Steps(1);
  // Every other one is taken out after the first step, when the world already holds all objects,
  // so the removals leave gaps among those that stay.
  for (size_t i = 0; i < early.size(); i += 2) early[i]->GetGameObject().SetActive(false);
  Steps(300);
  ASSERT_TRUE(bottom->IsSleeping() && top->IsSleeping() && apart->IsSleeping());
  // Only the top box is pushed. The bottom one must wake through their contact, while the ball
  // shares just the static floor with them and must not.
  top->AddForce({2, 0, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_FALSE(top->IsSleeping());
  EXPECT_FALSE(bottom->IsSleeping());
  EXPECT_TRUE(apart->IsSleeping());
}

TEST_F(PhysicsTest, CapsuleRestsOnItsEndAndScalesWithItsObject) {
  StaticBox("floor", {0, 0, 0}, {6, 1, 6});
  GameObject* go = Object("hero", {0, 3, 0});
  go->AddComponent<CapsuleCollider>(); // radius 0.5, height 2, along y
  auto* rb = go->AddComponent<Rigidbody>();
  // Without this the capsule could tip over and rest on its side at a lower height.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Steps(150);
  EXPECT_NEAR(go->GetTransform().Position().y, 1.5f, 0.05f);
  // The half height grows from 1 to 2 while the centre is still at 1.5, so the capsule reaches 1
  // below the floor's top and has to be pushed up to 2.5.
  go->GetTransform().SetLocalScale({1, 2, 1}); // now 4 tall
  Steps(150);
  EXPECT_NEAR(go->GetTransform().Position().y, 2.5f, 0.05f);
}

// The sphere sits at x 1 and the child's box at x -1, both carried by one body. A ray down at x -1
// can only meet the box, and the hit must name the child's collider but the parent's body.
TEST_F(PhysicsTest, ColliderOffsetAndChildCollidersMoveWithTheBody) {
  GameObject* go = Object("body", {0, 5, 0});
  auto* rb = go->AddComponent<Rigidbody>();
  go->AddComponent<SphereCollider>()->SetCenter({1, 0, 0});
  GameObject* child = Object("child", {-1, 5, 0}, &go->GetTransform());
  auto* childBox = child->AddComponent<BoxCollider>();
  rb->SetUseGravity(false);
  rb->SetVelocity({0, -1, 0});
  Steps(10);
  EXPECT_EQ(childBox->AttachedRigidbody(), rb);
  EXPECT_NEAR(go->GetTransform().Position().y, 5.0f - 10 * Dt(), 1e-4f);
  // Any turn caused by the lopsided shapes would shift the child sideways.
  EXPECT_NEAR(child->GetTransform().Position().x, -1.0f, 1e-5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-1, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.Collider, childBox);
  EXPECT_EQ(hit.Rigidbody(), rb);
  EXPECT_NEAR(hit.Point.y, child->GetTransform().Position().y + 0.5f, 1e-3f);
}

// The box's front face starts at 0.5 and the ball's near side at 0.7, so contact comes after about
// four moves of 0.05. A kinematic body's velocity follows from its moves: 0.05 / 0.02 = 2.5.
TEST_F(PhysicsTest, KinematicMovePositionReachesTargetAndPushesDynamicBodies) {
  GameObject* pusher = Object("pusher", {0, 0, 0});
  pusher->AddComponent<BoxCollider>();
  auto* kin = pusher->AddComponent<Rigidbody>();
  kin->SetIsKinematic(true);
  Rigidbody* ball = Ball("ball", {1.2f, 0, 0});
  ball->SetUseGravity(false);
  for (int i = 1; i <= 20; ++i) {
    kin->MovePosition({0.05f * i, 0, 0});
    Steps(1);
    ASSERT_NEAR(pusher->GetTransform().Position().x, 0.05f * i, 1e-5f);
  }
  EXPECT_NEAR(kin->Velocity().x, 0.05f / Dt(), 1e-2f);
  EXPECT_GT(ball->GetTransform().Position().x, 1.5f); // pushed ahead of the box
  Steps(5);
  EXPECT_NEAR(pusher->GetTransform().Position().x, 1.0f, 1e-5f); // stays without new moves
}

TEST_F(PhysicsTest, DynamicMovePositionTeleportsKeepingVelocity) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  rb->SetUseGravity(false);
  rb->SetVelocity({1, 0, 0});
  rb->MovePosition({10, 3, 0});
  Steps(1);
  // The jump lands on 10 exactly, then the kept velocity adds one step of 0.02.
  EXPECT_NEAR(rb->GetTransform().Position().x, 10.0f + Dt(), 1e-4f);
  EXPECT_NEAR(rb->GetTransform().Position().y, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, SettingTheTransformTeleportsBodiesAndMovesStatics) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  rb->SetUseGravity(false);
  // Stepping first gives the body a simulated position that the Transform write must override.
  Steps(2);
  rb->GetTransform().SetPosition({5, 5, 0});
  Steps(1);
  EXPECT_NEAR(rb->Position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(rb->GetTransform().Position().y, 5.0f, 1e-5f);

  BoxCollider* box = StaticBox("box", {0, -10, 0});
  EXPECT_TRUE(Physics::Raycast({0, -5, 0}, {0, -1, 0}));
  // No step runs between these changes and the raycasts, so queries have to pick up moved and
  // rescaled statics by themselves.
  box->GetTransform().SetPosition({20, -10, 0});
  EXPECT_FALSE(Physics::Raycast({0, -5, 0}, {0, -1, 0}));
  EXPECT_TRUE(Physics::Raycast({20, -5, 0}, {0, -1, 0}));
  box->GetTransform().SetLocalScale({1, 4, 1}); // taller box: top face at -8
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, -5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.Point.y, -8.0f, 1e-3f);
}

TEST_F(PhysicsTest, DisablingRemovesBodyAndEnablingAddsItBack) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  Steps(1);
  const int withBall = PhysicsWorld::Get().ObjectCount();
  rb->GetGameObject().SetActive(false);
  EXPECT_EQ(PhysicsWorld::Get().ObjectCount(), withBall - 1);
  const float y = rb->GetTransform().Position().y;
  Steps(5);
  EXPECT_FLOAT_EQ(rb->GetTransform().Position().y, y); // not simulated while off
  rb->GetGameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(PhysicsWorld::Get().ObjectCount(), withBall);
  EXPECT_LT(rb->GetTransform().Position().y, y);
  // A velocity kept from before the disable would give two steps' worth, -0.392 instead of -0.196.
  EXPECT_NEAR(rb->Velocity().y, -9.81f * Dt(), 1e-4f); // starts again from rest
}

// Only the Rigidbody component is disabled. The sphere stays in the world without a body, so it
// stops falling but still answers the raycast.
TEST_F(PhysicsTest, RemovingTheRigidbodyLeavesItsCollidersStatic) {
  Rigidbody* rb = Ball("ball", {0, 0, 0});
  Steps(1);
  auto* sphere = rb->GetGameObject().GetComponent<SphereCollider>();
  EXPECT_EQ(sphere->AttachedRigidbody(), rb);
  rb->SetEnabled(false);
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr);
  const float y = rb->GetTransform().Position().y;
  Steps(3);
  EXPECT_FLOAT_EQ(rb->GetTransform().Position().y, y);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
  Layers::SetName(8, "Ghost");
  BoxCollider* floor = StaticBox("floor", {0, 0, 0}, {4, 1, 4});
  Rigidbody* rb = Ball("ball", {0, 2, 0});
  rb->GetGameObject().SetLayer(8);
  // The layer is set after the ball and its collider exist, so the change must reach them. Blocked
  // by the floor the ball would stop at 1; passing through, it is near -3 after 50 steps.
  Layers::SetCollides(8, Layers::Default, false);
  Steps(50);
  EXPECT_LT(rb->GetTransform().Position().y, 0.0f);
  (void)floor;
}

} // namespace
