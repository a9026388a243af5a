/*
 * Checks how stick input becomes hero motion: snapping to eight directions, thrust, drag, mass,
 * the weight of the load, and teleporting. Snapping is tested as a pure function, the rest on the
 * shared hero world. The force is not read directly: OneStepFrom measures the velocity gained from
 * rest in one fixed step, which equals force / mass * step when there is no drag.
 */
#include "tests/gameplay/hero/HeroFixture.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

using Gameplay::HeroController;
using HeroTests::HeroTest;

namespace {

constexpr float Pi = glm::pi<float>();

glm::vec2 AtAngle(float radians, float length = 1.0f) {
  return length * glm::vec2(std::cos(radians), std::sin(radians));
}

TEST(HeroSnapTest, SnapsToTheNearestOfEightDirectionsKeepingTheLength) {
  struct Case {
    float InDegrees;
    float Length;
    float OutDegrees;
  };
  // Directions lie 45 degrees apart, so 30 is past the midpoint of 22.5 and goes to 45, while
  // exactly 22.5 goes down to 0. 350 rounds up to 360, which is the same vector as 0. The lengths
  // vary to show that snapping leaves them alone.
  for (const Case& c : {Case{30, 0.5f, 45}, Case{22.5f, 1, 0}, Case{0, 1, 0}, Case{100, 2, 90}, Case{180, 1, 180},
                        Case{-60, 1, 315}, Case{-80, 1, 270}, Case{337.5f, 1, 315}, Case{350, 0.3f, 360}}) {
    const glm::vec2 snapped = HeroController::SnapDirection(AtAngle(glm::radians(c.InDegrees), c.Length));
    const glm::vec2 expected = AtAngle(glm::radians(c.OutDegrees), c.Length);
    EXPECT_NEAR(snapped.x, expected.x, 1e-5f) << c.InDegrees;
    EXPECT_NEAR(snapped.y, expected.y, 1e-5f) << c.InDegrees;
  }
}

TEST(HeroSnapTest, HalfwayAnglesGoToTheLowerDirection) {
  for (int k = 0; k < 8; ++k) {
    // The midpoints are 22.5 + k * 45 degrees, one for each pair of neighbouring directions.
    const float halfway = Pi / 8.0f + k * Pi / 4.0f;
    const float angle = std::atan2(HeroController::SnapDirection(AtAngle(halfway)).y,
                                   HeroController::SnapDirection(AtAngle(halfway)).x);
    const float lower = k * Pi / 4.0f;
    // atan2 answers between -180 and 180 degrees while lower runs up to 315. For k = 7 that is -45
    // against 315, and remainder folds the difference of -360 to 0.
    EXPECT_NEAR(std::remainder(angle - lower, 2 * Pi), 0.0f, 1e-5f) << "halfway " << k;
  }
}

TEST_F(HeroTest, AZeroStickKeepsTheSnappedDirectionAndReleaseClearsBoth) {
  int idles = 0;
  hero->OnIdle.Subscribe([&] { ++idles; });
  Kiv::Inputs::VirtualJoystick& stick = joystick->Joystick();
  stick.OnInputChanged().Raise(AtAngle(glm::radians(30.0f)));
  EXPECT_EQ(hero->RequestedDirection, AtAngle(glm::radians(30.0f)));
  // A centred stick is not a release: the wish drops to zero, but the snapped direction stays at
  // the 45 degrees that 30 was rounded to, and OnIdle must wait for the release.
  stick.OnInputChanged().Raise(glm::vec2(0.0f));
  EXPECT_EQ(hero->RequestedDirection, glm::vec2(0.0f));
  EXPECT_NEAR(hero->RequestedSnapDirection.x, std::cos(Pi / 4), 1e-5f);
  EXPECT_EQ(idles, 0);

  stick.OnInputReleased().Raise();
  EXPECT_EQ(hero->RequestedSnapDirection, glm::vec2(0.0f));
  EXPECT_EQ(idles, 1);
}

// Velocity gained in one step from rest, with no drag: the force over the mass.
glm::vec3 OneStepFrom(Gameplay::HeroController* hero, Engine::Rigidbody* body, glm::vec2 stick) {
  // Starting from rest makes the returned velocity the gain of this one step, whatever ran before.
  body->SetVelocity(glm::vec3(0.0f));
  hero->HandleInputChanged(stick);
  Engine::FrameLoop::RunFrame(Engine::Time::FixedDeltaTime());
  return body->Velocity();
}

TEST_F(HeroTest, ForceFollowsTheStickDirectionButNotItsLength) {
  Frames(1);
  const float dt = Engine::Time::FixedDeltaTime();
  const glm::vec3 full = OneStepFrom(hero, body, AtAngle(glm::radians(30.0f)));
  // With a force of 10 and a mass of 2 the gain is 5 times the step length.
  EXPECT_NEAR(glm::length(full), heroData.baseMovementForce / heroData.baseMass * dt, 1e-4f);
  EXPECT_NEAR(std::atan2(full.y, full.x), glm::radians(30.0f), 1e-4f);
  // A stick pushed to only 0.2 must give the same velocity, because the direction is normalised
  // before the force is applied.
  const glm::vec3 weak = OneStepFrom(hero, body, AtAngle(glm::radians(30.0f), 0.2f));
  EXPECT_NEAR(glm::distance(full, weak), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(body->Mass(), heroData.baseMass);
}

TEST_F(HeroTest, SnappingPushesAlongTheSnappedDirection) {
  config.cardinalDirectionSnapEnabled = true;
  Frames(1);
  const glm::vec3 v = OneStepFrom(hero, body, AtAngle(glm::radians(30.0f), 0.5f));
  EXPECT_NEAR(std::atan2(v.y, v.x), Pi / 4, 1e-4f);
}

TEST_F(HeroTest, DragAndMassFollowTheTuningEveryStep) {
  Frames(1);
  // Both values are changed after the hero has already run, so a hero that copied them once at the
  // start would fail here.
  config.heroDrag = 3.0f;
  heroData.baseMass = 5.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(body->Drag(), 3.0f);
  EXPECT_FLOAT_EQ(body->Mass(), 5.0f);
}

TEST_F(HeroTest, NoDirectionNoForceAndNoMove) {
  int moves = 0;
  hero->OnMove.Subscribe([&](float) { ++moves; });
  Frames(3);
  // Input pressed and released between two frames must leave nothing for the next step to act on.
  hero->HandleInputChanged({1, 0});
  hero->HandleInputReleased();
  Frames(3);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

// The carried mass lowers the thrust only when weight is on.
TEST_F(HeroTest, CarriedWeightLowersTheForce) {
  // The expected share is (10 - 1.5 * carried * multiplier) / 10, not below zero. Two ore give
  // 0.7, with a multiplier of 2 they give 0.4, and four with a multiplier of 2 would give -0.2 and
  // are held at 0.
  struct Case {
    bool WeightEnabled;
    int Carried;
    float CarryStrengthMultiplier;
    float Expected;
  };
  // Each ore weighs 1.5 against a force of 10.
  for (const Case& c : {Case{true, 0, 1, 1.0f}, Case{true, 2, 1, 0.7f}, Case{true, 2, 2, 0.4f}, Case{true, 4, 2, 0.0f},
                        Case{false, 4, 2, 1.0f}}) {
    // Each case gets a fresh world, but fixture members such as config and stats keep their
    // values, so each case sets all it depends on. SetUp also appends one ore kind each time: six
    // in all, within the eight reserved by the fixture.
    TearDown();
    SetUp();
    config.weightEnabled = c.WeightEnabled;
    config.carrySizeEnabled = false;
    // The cast picks one stat interface, since the stats object implements several that each offer
    // SetValue.
    static_cast<Gameplay::Stats::ICarryStrengthMultiplierStatOwner&>(stats).SetValue(c.CarryStrengthMultiplier);
    if (c.Carried > 0) Spawn({0, 0}, c.Carried);
    Frames(c.Carried + 1); // one grab per frame
    ASSERT_EQ(carry->GrabbedCount(), c.Carried);
    std::vector<float> moves;
    hero->OnMove.Subscribe([&](float f) { moves.push_back(f); });
    const glm::vec3 v = OneStepFrom(hero, body, {0, 1});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0], c.Expected, 1e-5f) << c.Carried << " carried";
    EXPECT_NEAR(v.y, c.Expected * heroData.baseMovementForce / heroData.baseMass * Engine::Time::FixedDeltaTime(),
                1e-4f);
  }
}

TEST_F(HeroTest, NoUnloadedForceReportsNoShareInsteadOfNaN) {
  heroData.baseMovementForce = 0.0f;
  // Starting from -1 separates a reported 0 from an event that was never raised. The share would
  // be 0 / 0 here, which is NaN without a special case.
  float reported = -1.0f;
  hero->OnMove.Subscribe([&](float f) { reported = f; });
  OneStepFrom(hero, body, {1, 0});
  EXPECT_EQ(reported, 0.0f);
}

TEST_F(HeroTest, TeleportStopsTheHeroReportsBothEndsAndTakesTheLoadAlong) {
  Frames(1);
  Gameplay::PickUpController* pickUp = PlaceOre({0.6f, -0.5f, 0});
  Frames(2);
  ASSERT_EQ(carry->GrabbedCount(), 1);
  body->SetVelocity({3, 1, 0});
  const glm::vec3 from = body->Position();
  // The ore has no spring pull, so the distance can only be kept if Teleport moves the load
  // itself.
  const glm::vec3 offset = pickUp->body->Position() - from;
  glm::vec3 reportedFrom{-1}, reportedTo{-1};
  hero->OnTeleport.Subscribe([&](glm::vec3 f, glm::vec3 t) {
    reportedFrom = f;
    reportedTo = t;
  });

  hero->Teleport({20, -30, 0});
  EXPECT_EQ(reportedFrom, from);
  EXPECT_EQ(reportedTo, glm::vec3(20, -30, 0));
  EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
  // The frame confirms that the new positions survive a physics step and that neither body is
  // drawn back.
  Frames(1);
  EXPECT_NEAR(glm::distance(body->Position(), glm::vec3(20, -30, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(pickUp->body->Position() - body->Position(), offset), 0.0f, 1e-3f);
}

} // namespace
