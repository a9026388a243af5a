/*
 * Checks a damped spring between a small ball and a body that acts as its holder, with gravity off
 * so that the spring alone moves the ball. The fixture joins them 3 units apart, and each test
 * changes one property, runs steps and reads velocities, positions or break events. Breaking is
 * decided during a step and the broken component is removed at the end of that frame, so the
 * fixture's joint pointer must not be used after that.
 */
#include "engine/core/Log.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTests::PhysicsTest;

namespace {

class SpringJointTest : public PhysicsTest {
protected:
  void SetUp() override {
    // The base fixture goes first, as the gravity change and the objects below build on it.
    PhysicsTest::SetUp();
    Physics::SetGravity({0, 0, 0});
    // No collider on the hero: the load may reach its anchor.
    hero = Object("hero", {0, 0, 0})->AddComponent<Rigidbody>();
    hero->SetIsKinematic(true);
    load = Ball("load", {3, 0, 0}, 0.2f);
    joint = load->GetGameObject().AddComponent<SpringJoint>();
    // Turned off before the bodies are connected, so the 3 unit gap counts as stretch and the ball
    // is drawn to the hero's origin.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(hero);
    joint->SetSpring(50.0f);
    joint->SetDamper(5.0f);
  }

  Rigidbody* hero = nullptr;
  Rigidbody* load = nullptr;
  SpringJoint* joint = nullptr;
};

TEST_F(SpringJointTest, PullsTheBodyBackToTheAnchorAndSettles) {
  Steps(10);
  const float early = load->GetTransform().Position().x;
  EXPECT_LT(early, 3.0f);
  EXPECT_LT(load->Velocity().x, 0.0f);
  Steps(300);
  EXPECT_NEAR(load->GetTransform().Position().x, 0.0f, 0.05f);
  EXPECT_NEAR(glm::length(load->Velocity()), 0.0f, 0.05f);
}

TEST_F(SpringJointTest, ConnectedMassScaleZeroLeavesTheConnectedBodyAlone) {
  // A kinematic hero would stay put whatever the scale is, so it has to be dynamic for the zero to
  // mean anything.
  hero->SetIsKinematic(false);
  joint->SetConnectedMassScale(0.0f);
  Steps(20);
  EXPECT_NEAR(glm::length(hero->Velocity()), 0.0f, 1e-6f);
  EXPECT_LT(load->GetTransform().Position().x, 3.0f);

  joint->SetConnectedMassScale(1.0f);
  Steps(5);
  EXPECT_GT(glm::length(hero->Velocity()), 0.01f); // now the hero is pulled too
}

// For 1 kg, spring times step squared is 1e6 * 0.0004 = 400, far beyond the 4 at which a plain
// semi-implicit step blows up. With no damper to help, the joint's own solving has to keep the
// swing within its starting 3 units.
TEST_F(SpringJointTest, StiffSpringStaysStable) {
  joint->SetSpring(1e6f);
  joint->SetDamper(0.0f);
  Steps(200);
  EXPECT_LT(std::abs(load->GetTransform().Position().x), 3.0f);
  EXPECT_TRUE(std::isfinite(load->GetTransform().Position().x));
}

TEST_F(SpringJointTest, BreakForceZeroBreaksAtTheNextStepAndIsRemoved) {
  int breaks = 0;
  // Starts at -1 so that a reported force of 0 differs from no report at all.
  float force = -1.0f;
  joint->OnJointBreak.Subscribe([&](float f) {
    ++breaks;
    force = f;
  });
  Steps(3);
  joint->SetBreakForce(0.0f);
  // Setting the limit breaks nothing by itself; the next step does.
  EXPECT_FALSE(joint->IsBroken());
  const glm::vec3 v = load->Velocity();
  Steps(1);
  EXPECT_EQ(breaks, 1);
  EXPECT_FLOAT_EQ(force, 0.0f);
  EXPECT_EQ(load->GetGameObject().GetComponent<SpringJoint>(), nullptr); // gone at frame end
  EXPECT_NEAR(load->Velocity().x, v.x, 1e-5f);                           // no pull in that step
  auto* fresh = load->GetGameObject().AddComponent<SpringJoint>();       // a later grab makes a new one
  fresh->SetConnectedBody(hero);
  Steps(2);
  EXPECT_FALSE(fresh->IsBroken());
}

TEST_F(SpringJointTest, ExceedingTheBreakForceBreaksOnce) {
  // The first pull is about 150 N against a limit of 10. Two more steps follow to show the event
  // does not repeat.
  joint->SetBreakForce(10.0f); // 50 N/m x 3 m is well above
  int breaks = 0;
  joint->OnJointBreak.Subscribe([&](float f) {
    ++breaks;
    EXPECT_GT(f, 10.0f);
  });
  Steps(3);
  EXPECT_EQ(breaks, 1);
}

TEST_F(SpringJointTest, DestroyedConnectedBodyBreaksTheJoint) {
  int breaks = 0;
  joint->OnJointBreak.Subscribe([&](float) { ++breaks; });
  Steps(1);
  GameObject::Destroy(&hero->GetGameObject());
  // Destruction waits for the end of the first step's frame, so the joint may need the second step
  // to notice.
  Steps(2);
  EXPECT_EQ(breaks, 1);
}

TEST_F(SpringJointTest, JointWithoutRigidbodyWarnsOnceAndDoesNothing) {
  LogCapture capture;
  GameObject* lonely = Object("lonely", {0, 0, 0});
  lonely->AddComponent<SpringJoint>()->SetConnectedBody(hero);
  Steps(3);
  // Three steps give three chances to warn, yet one warning is expected, and it must name the
  // object.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "lonely"));
}

} // namespace
