/*
 * Checks how drags and the right stick turn the aim target, and how the pitch and yaw limits hold
 * it. The fixture sets narrow limits on the aim controller; the tests inject input, run frames and
 * read the target's direction back as two angles in degrees. An unturned target has heading and
 * elevation zero, so expected angles can be read as the turn made since the start.
 */
#include "tests/support/ModeFixture.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

using Gameplay::FpsCameraController;
using RunTests::ModeTest;

// The forward vector has length one, so its y is the sine of the angle above the horizon.
float Elevation(const Engine::Transform& t) { return glm::degrees(std::asin(t.Forward().y)); }
// Zero looks along +Z and positive angles turn towards +X, hence x before z in atan2.
float Heading(const Engine::Transform& t) { return glm::degrees(std::atan2(t.Forward().x, t.Forward().z)); }

class FpsCameraTest : public ModeTest {
protected:
  void SetUp() override {
    ModeTest::SetUp();
    // The pitch limits differ above and below, so mixing up the two ends would show in the
    // results.
    aim->pitchConstraints = {-10.0f, 30.0f};
    aim->yawConstraints = {-60.0f, 60.0f};
  }
  // A drag from the screen's middle by a share of its size, one frame per step.
  void Drag(glm::vec2 share, int steps = 4) {
    const glm::vec2 screen(1280, 720);
    const glm::vec2 from = screen * 0.5f;
    Engine::Input::InjectPointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Positions are counted from the start and not from the last step. A share of 0.2 in 4 steps
      // is 256 pixels in all, 64 a frame.
      Engine::Input::InjectPointerMove(0, from + share * screen * (static_cast<float>(i) / steps));
      Frames(1);
    }
    Engine::Input::InjectPointerUp(0, from + share * screen);
    Frames(1);
  }
};

TEST_F(FpsCameraTest, ADragTurnsTheTargetByTheSensitivityAndTheTargetStandsAtTheCamera) {
  int moves = 0;
  aim->OnMove.Subscribe([&] { ++moves; });
  // Put away from the camera first, so that the equal positions at the end prove the target was
  // moved there.
  orbit->SetPosition({9, 9, 9});
  Drag({0.2f, 0.1f}); // 20 degrees right, 10 up at 100 degrees per screen
  EXPECT_NEAR(Heading(*orbit), 20.0f, 0.5f);
  EXPECT_NEAR(Elevation(*orbit), 10.0f, 0.5f);
  // One move for each of the four steps; pressing and lifting do not count.
  EXPECT_EQ(moves, 4);
  EXPECT_EQ(orbit->Position(), camera->GetTransform().Position());
}

TEST_F(FpsCameraTest, TheRightStickTurnsAtItsRateAndStopsAtTheLimits) {
  int moves = 0;
  aim->OnMove.Subscribe([&] { ++moves; });
  aim->stickTurnSpeed = 90.0f;
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightX, 1.0f);
  Frames(20); // a third of a second
  // 90 degrees a second for 20 of 60 frames is 30 degrees. The tolerance covers one frame more or
  // less, which is 1.5 degrees.
  EXPECT_NEAR(Heading(*orbit), 30.0f, 2.0f);
  EXPECT_NEAR(Elevation(*orbit), 0.0f, 1e-3f);
  EXPECT_GE(moves, 19);
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightX, 0.0f);
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightY, -1.0f);
  // A full second at this rate would turn 90 degrees, so it is the limit that stops the pitch at
  // -10.
  Frames(60);
  EXPECT_NEAR(Elevation(*orbit), -10.0f, 0.5f) << "held down at the lowest pitch";
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightY, 0.1f); // inside the dead zone
  const int before = moves;
  Frames(10);
  EXPECT_EQ(moves, before);
}

TEST_F(FpsCameraTest, DraggingBeyondTheLimitsStopsAtThem) {
  struct Case {
    glm::vec2 share;
    float elevation;
    float heading;
  };
  // At 200 degrees per screen a share of 0.45 asks for 90 degrees, well past both pitch and yaw
  // limits.
  config.actionCameraSensitivity = 200.0f;
  for (const Case& c : {Case{{0.45f, 0.0f}, 0.0f, 60.0f}, Case{{-0.45f, 0.0f}, 0.0f, -60.0f},
                        Case{{0.0f, 0.45f}, 30.0f, 0.0f}, Case{{0.0f, -0.45f}, -10.0f, 0.0f}}) {
    // Back to no rotation, so that a case does not start from the limit the last one reached.
    orbit->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Drag(c.share, 12);
    EXPECT_NEAR(Elevation(*orbit), c.elevation, 0.5f) << c.share.x << "," << c.share.y;
    EXPECT_NEAR(Heading(*orbit), c.heading, 0.5f) << c.share.x << "," << c.share.y;
    EXPECT_NEAR(orbit->Right().y, 0.0f, 1e-4f) << "no roll";
  }
}

TEST_F(FpsCameraTest, DisablingTurnsTheTargetBackToWhereItLookedAtFirst) {
  Drag({0.3f, 0.2f});
  // Makes sure the drag did turn the target; otherwise the zeros below would prove nothing.
  ASSERT_GT(Heading(*orbit), 1.0f);
  aim->SetEnabled(false);
  EXPECT_NEAR(Heading(*orbit), 0.0f, 1e-3f);
  EXPECT_NEAR(Elevation(*orbit), 0.0f, 1e-3f);
}

TEST(FpsCameraClampTest, ClampKeepsARotationInsideTheLimitsAsItIs) {
  const glm::quat inside =
      glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(-5.0f), glm::vec3(1, 0, 0));
  const glm::quat clamped = FpsCameraController::ClampRotation(inside, {-10, 30}, {-60, 60});
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(clamped, inside)), 1.0f, 1e-5f);
}

} // namespace
