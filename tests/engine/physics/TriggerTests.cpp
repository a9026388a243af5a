/*
 * Records trigger callbacks as short text lines and compares them, order included, with the
 * expected sequence. Both the zone and the ball carry a logging component that appends to one
 * shared list, and Take hands that list over and empties it, so each check sees only what happened
 * since the last one. The zone spans -1 to 1 on each axis and the ball, of radius 0.25, starts
 * outside it at x -3.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <vector>

using namespace Engine;
using PhysicsTests::PhysicsTest;

namespace {
std::vector<std::string> g_log;

// Logs "<object> <event> <other object>".
struct TriggerLog : Component {
  void Record(const char* what, Collider& other) {
    // Reads the other object's name, so an exit has to arrive while that object is still alive.
    g_log.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
  }
  void OnTriggerEnter(Collider& other) override { Record("enter", other); }
  void OnTriggerStay(Collider& other) override { Record("stay", other); }
  void OnTriggerExit(Collider& other) override { Record("exit", other); }
};

class TriggerTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The list outlives each test, so leftovers from the one before are dropped here.
    g_log.clear();
    zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    zone->GetGameObject().AddComponent<TriggerLog>();
    ball = Ball("ball", {-3, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    ball->GetGameObject().AddComponent<TriggerLog>();
  }
  std::vector<std::string> Take() { return std::exchange(g_log, {}); }

  BoxCollider* zone = nullptr;
  Rigidbody* ball = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayExitOncePerStepToBothSides) {
  Steps(2);
  EXPECT_TRUE(Take().empty());
  // Setting the position sends no event; the overlap is found by the next step.
  ball->GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(Take(), (Log{"zone enter ball", "ball enter zone"}));
  Steps(2);
  EXPECT_EQ(Take(), (Log{"zone stay ball", "ball stay zone", "zone stay ball", "ball stay zone"}));
  // After one step the ball is at 1 and still spans 0.75 to 1.25 across the edge, hence a stay.
  // After the next it is at 2 and clear of the zone.
  ball->SetVelocity({50, 0, 0}); // 1 unit per step: out after two steps
  Steps(1);
  EXPECT_EQ(Take(), (Log{"zone stay ball", "ball stay zone"}));
  Steps(1);
  EXPECT_EQ(Take(), (Log{"zone exit ball", "ball exit zone"}));
  Steps(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisablingEitherSideExitsAtOnceAndReentersWhenEnabled) {
  ball->GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  // Throws away the enter events, which are not the subject here.
  Take();
  ball->GetGameObject().SetActive(false);
  EXPECT_EQ(Take(), (Log{"zone exit ball"})); // the disabled side hears nothing
  Steps(2);
  EXPECT_TRUE(Take().empty());
  ball->GetGameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(), (Log{"zone enter ball", "ball enter zone"}));
  zone->SetEnabled(false); // the collider alone: its object still listens
  EXPECT_EQ(Take(), (Log{"zone exit ball", "ball exit zone"}));
}

// The frame's step still sees the ball and logs a stay, then the destruction sends the exit.
// Unlike a disabled object, the destroyed one hears its own exit.
TEST_F(TriggerTest, DestroyingASideExitsBeforeItIsFreed) {
  ball->GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  Take();
  GameObject::Destroy(&ball->GetGameObject());
  Steps(1); // destruction happens at the end of the frame
  EXPECT_EQ(Take(), (Log{"zone stay ball", "ball stay zone", "zone exit ball", "ball exit zone"}));
  Steps(2);
  EXPECT_TRUE(Take().empty());
  // No pair may remain that refers to the freed collider.
  EXPECT_EQ(PhysicsWorld::Get().TriggerPairCount(), 0u);
}

TEST_F(TriggerTest, ChildTriggerReportsToItsRigidbodyObjectToo) {
  GameObject* drill = Object("drill", {-3, 0, 0}, &ball->GetTransform());
  auto* sensor = drill->AddComponent<SphereCollider>();
  sensor->SetRadius(0.2f);
  sensor->SetIsTrigger(true);
  drill->GetTransform().SetLocalPosition({3.5f, 0, 0}); // drill pokes into the zone's edge
  zone->SetIsTrigger(false);                            // a solid tile this time
  // The drill lands at -4.3 + 3.5 = -0.8 and spans -1 to -0.6, inside the zone, while the ball
  // ends at -4.05 and stays clear. Only the sensor can cause the events.
  ball->GetTransform().SetPosition({-4.3f, 0, 0});
  Steps(1);
  EXPECT_EQ(sensor->AttachedRigidbody(), ball);
  // The zone is told of the collider that touched it, the drill. The drill has no logger, so the
  // ball's line shows the event going up to the object with the body.
  EXPECT_EQ(Take(), (Log{"zone enter drill", "ball enter zone"}));
}

TEST_F(TriggerTest, TriggersAreSilentBetweenStaticsAndAcrossIgnoredLayers) {
  // The wall spans 0 to 1 and so overlaps the trigger zone from the start.
  BoxCollider* wall = StaticBox("wall", {0.5f, 0, 0});
  wall->GetGameObject().AddComponent<TriggerLog>();
  Steps(2);
  EXPECT_TRUE(Take().empty()); // static trigger and static wall never meet
  Layers::SetCollides(3, Layers::Default, false);
  ball->GetGameObject().SetLayer(3);
  ball->GetTransform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(Take().empty());
}

// The pairs change while their events are being sent. Each enter switches the other object off,
// which sends the zone's exit at once, and the ball's own enter is dropped because it is inactive
// by then.
TEST_F(TriggerTest, CallbacksMayDisableTheOtherSide) {
  struct Consumer : Component {
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
  };
  // Added after the logger, so the enter is logged before the object goes off.
  zone->GetGameObject().AddComponent<Consumer>();
  Rigidbody* second = Ball("second", {0.5f, 0, 0}, 0.25f);
  second->SetUseGravity(false);
  ball->GetTransform().SetPosition({-0.5f, 0, 0});
  Steps(1);
  EXPECT_FALSE(ball->GetGameObject().ActiveSelf());
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  EXPECT_EQ(Take(), (Log{"zone enter ball", "zone exit ball", "zone enter second", "zone exit second"}));
  Steps(1);
  EXPECT_TRUE(Take().empty());
}

} // namespace
