/*
 * Runs the shipped hero rig through whole trips: input comes from the joystick's events, ore from
 * the pick-up manager, and deliveries are read from the currency. Time passes only through
 * Seconds(), so every wait leaves room for grabbing, settling or delivery before the next check.
 */
#include "content/config/ConfigAssets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ShippedHeroRig.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The shipped hero rig, run for whole seconds of fixed steps.
class HeroTemplateTest : public ::testing::Test, protected TestSupport::ShippedHeroRig {
protected:
  // Each frame advances by exactly one fixed step. Any positive duration runs at least one frame,
  // so Seconds(FixedDeltaTime()) runs just one.
  static void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += Engine::Time::FixedDeltaTime())
      Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  }
  void SpawnOre(int count) {
    manager->Create(Content::ConfigAssets().Get<Gameplay::PickUpData>("CopperOre"), {0, 0}, count);
  }
  // The hero's speed after flying right for a while.
  float CruiseSpeed() {
    // The stick stays pushed after the call; raise OnInputReleased before the hero is meant to
    // rest again.
    joystick->Joystick().OnInputChanged().Raise({1, 0});
    Seconds(2.0f);
    return glm::length(hero->Velocity());
  }
};

TEST_F(HeroTemplateTest, TheHeroHoversGrabsOreThatHangsBelowAndDeliversItAtThePad) {
  ASSERT_NE(Engine::Templates::Find("CrystalOrePickUp"), nullptr);
  Seconds(0.5f);
  EXPECT_NEAR(glm::length(hero->Velocity()), 0.0f, 1e-4f) << "the hero floats where it stopped";

  SpawnOre(2);
  Seconds(1.5f);
  ASSERT_EQ(carry->GrabbedCount(), 2);
  for (const auto& info : carry->GrabbedInfos()) {
    EXPECT_LT(info.PickUpController->GetTransform().Position().y, hero->body->Position().y);
    EXPECT_NE(info.PickUpRopeController, nullptr);
  }

  // The pad is at x = 20. Two ore delivered there must add two copper and leave no active pick-up
  // behind.
  hero->Teleport({20, 0.5f, 0});
  Seconds(0.2f);
  EXPECT_EQ(carry->GrabbedCount(), 0);
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 2.0f);
  EXPECT_TRUE(manager->ActivePickUps().empty());
}

TEST_F(HeroTemplateTest, CarriedOreVisiblySlowsTheHero) {
  const float unloaded = CruiseSpeed();
  // Releasing the stick, returning to the origin and waiting lets the second measurement start
  // like the first, next to where the ore spawns.
  joystick->Joystick().OnInputReleased().Raise();
  hero->Teleport({0, 0, 0});
  Seconds(0.5f);
  SpawnOre(3);
  Seconds(1.0f);
  ASSERT_EQ(carry->GrabbedCount(), 3);
  const float loaded = CruiseSpeed();
  std::printf("cruise speed unloaded %.2f, with three copper ore %.2f\n", unloaded, loaded);
  EXPECT_GT(unloaded, 3.0f);
  // For an unloaded speed of 4, the loaded one must lie between 0.8 and 3.
  EXPECT_LT(loaded, 0.75f * unloaded);
  EXPECT_GT(loaded, 0.2f * unloaded) << "a full load still moves";
}

// The shipped hero with its pictures, sounds and effects: steering, grabbing, hauling and
// delivering run without allocating once everything pooled is warm.
TEST_F(HeroTemplateTest, HaulingWithTheShippedHeroAllocatesNothingOnceWarm) {
  auto trip = [this] {
    hero->Teleport({0, 0, 0});
    SpawnOre(3);
    // Forty steps of 0.2 radians turn the stick through 8 radians, a little more than a full
    // circle.
    for (int i = 0; i < 40; ++i) {
      joystick->Joystick().OnInputChanged().Raise({std::cos(i * 0.2f), std::sin(i * 0.2f)});
      Seconds(Engine::Time::FixedDeltaTime());
    }
    joystick->Joystick().OnInputReleased().Raise();
    hero->Teleport({20, 0.5f, 0});
    Seconds(0.3f);
  };
  for (int i = 0; i < 4; ++i) trip();
  // Four trips with three ore each make 12, so every warm-up trip delivered its full load.
  ASSERT_FLOAT_EQ(currency.GetValue("copper"), 12.0f);

  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 4; ++i) trip();
  EXPECT_EQ(counter.Count(), 0u);
  // Another 12 copper proves that the counted trips did the same work as the warm-up.
  EXPECT_FLOAT_EQ(currency.GetValue("copper"), 24.0f);
}

} // namespace
