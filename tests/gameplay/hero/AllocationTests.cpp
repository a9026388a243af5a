/*
 * Checks that a hero's whole carrying round makes no heap allocation after warm-up. The fixture
 * adds ropes and a drop area at x = 6 to the shared hero world, and Trip runs one round of
 * spawning, steering, grabbing and delivering. The test runs Trip a few times to fill pools and
 * grow buffers, and starts the counter only afterwards.
 */
#include "engine/render/LineRenderer.h"
#include "gameplay/hero/DropAreaController.h"
#include "gameplay/hero/PickUpRopeController.h"
#include "tests/gameplay/hero/HeroFixture.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>

using HeroTests::HeroTest;

namespace {

class HeroAllocationTest : public HeroTest {
protected:
  void SetUp() override {
    HeroTest::SetUp();
    oreSpring = 20.0f;
    RegisterOreTemplate();
    Engine::Templates::Register("TestRope", [](Engine::GameObject& root) {
      auto* rope = root.AddComponent<Gameplay::PickUpRopeController>();
      rope->lineRenderer = root.AddComponent<Engine::LineRenderer>();
    });
    carry->ropeTemplate = Engine::Templates::Find("TestRope");
    config.weightEnabled = true;
    config.carrySizeEnabled = true;
    config.pickUpSpawnImpulseForce = 1.0f;
    config.pickUpSpawnTorque = 0.5f;
    config.pickUpDistanceThreshold = 2.0f;
    Tile({0, -3, 0});

    auto* area = Engine::GameObject::Create("DropArea");
    area->GetTransform().SetPosition({6, 0, 0});
    area->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    Injector().Inject(area->AddComponent<Gameplay::DropAreaController>());
  }

  // Dig, carry three ore out to the drop area and back: every per-frame path of carrying.
  void Trip() {
    body->GetTransform().SetPosition({0, 0, 0});
    body->SetVelocity(glm::vec3(0.0f));
    Spawn({0, 0}, 3);
    // Ten frames leave ample time to grab three ore at one grab per frame, while the stick turns
    // 0.3 radians a frame so that input and force are exercised too.
    for (int i = 0; i < 10; ++i) {
      joystick->Joystick().OnInputChanged().Raise({std::cos(i * 0.3f), std::sin(i * 0.3f)});
      Frames(1);
    }
    joystick->Joystick().OnInputReleased().Raise();
    body->GetTransform().SetPosition({6, 0, 0}); // into the drop area
    Frames(2);
    // Leaving the area matters as much as entering it, since the next trip must enter it afresh to
    // deliver.
    body->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
  }
};

TEST_F(HeroAllocationTest, CarryingAndDeliveringAllocateNothingOncePoolsAreWarm) {
  for (int i = 0; i < 3; ++i) Trip();
  // Three trips of three ore at one copper each make 9. The five counted trips add 15, which gives
  // the 24 below and proves that they really did the work.
  ASSERT_FLOAT_EQ(currency.GetValue("copper"), 9.0f) << "every trip delivers its load";

  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 5; ++i) Trip();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 24.0f);
}

} // namespace
