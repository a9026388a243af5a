/*
 * Drives the joystick arithmetic directly, without a scene, a canvas or frames. A touch starts at
 * an origin, moves by an offset and is released; the tests compare the raw and adjusted positions
 * with worked values. An event log attached to the stick records what it raises and in which
 * order, so the point at which the log is created decides which events a test sees.
 */
#include "JoystickTestSupport.h"
#include "lib/input/VirtualJoystick.h"

#include <glm/geometric.hpp>
#include <stdexcept>
#include <utility>

using JoystickTests::EventLog;
using Kiv::Inputs::JoystickSettings;
using Kiv::Inputs::VirtualJoystick;

namespace {
// Inner dead zone, outer dead zone and maximum distance; the expected values below are worked out
// from these three numbers.
const JoystickSettings Shape{10.0f, 50.0f, 60.0f};
const glm::vec2 Origin{200.0f, 300.0f};

// Raw is the offset after the cut to the maximum distance, Stick the output after the dead zones,
// and Changed whether a change event is expected.
struct DragCase {
  glm::vec2 Offset;
  glm::vec2 Raw;
  glm::vec2 Stick;
  bool Changed;
};
} // namespace

TEST(VirtualJoystick, DragsMapThroughDeadZonesAndMaxDistance) {
  // Between the dead zones the output grows evenly: length 30 gives (30 - 10) / (50 - 10) = 0.5.
  // The offset (300, 400) has length 500, so it shrinks by 60 / 500 to (36, 48), and its output
  // keeps the direction at length 1.
  const DragCase cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, false},            // a touch that never moves
      {{6, -5}, {6, -5}, {0, 0}, false},          // inside the inner dead zone
      {{30, 0}, {30, 0}, {0.5f, 0}, true},        // halfway between the dead zones
      {{0, -50}, {0, -50}, {0, -1}, true},        // at the outer dead zone
      {{0, 55}, {0, 55}, {0, 1}, true},           // past the outer dead zone, inside max distance
      {{300, 400}, {36, 48}, {0.6f, 0.8f}, true}, // beyond max distance: clamped
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(fmt::format("offset {},{}", c.Offset.x, c.Offset.y));
    VirtualJoystick stick(Shape);
    EventLog log(stick);
    stick.StartInput(Origin);
    stick.InputChanged(Origin + c.Offset);
    EXPECT_NEAR(stick.RawPosition().x, c.Raw.x, 1e-4f);
    EXPECT_NEAR(stick.RawPosition().y, c.Raw.y, 1e-4f);
    // The raw position is normalized by the maximum distance, not by the outer dead zone, so 55
    // gives about 0.917 here while the adjusted output is already 1.
    EXPECT_NEAR(glm::length(stick.NormalizedRawPosition()), glm::length(c.Raw) / 60.0f, 1e-5f);
    EXPECT_NEAR(stick.NormalizedAdjustedPosition().x, c.Stick.x, 1e-5f);
    EXPECT_NEAR(stick.NormalizedAdjustedPosition().y, c.Stick.y, 1e-5f);
    EXPECT_EQ(log.Has("changed"), c.Changed);
    EXPECT_EQ(log.Lines.front(), "started 200,300");
  }
}

TEST(VirtualJoystick, ReleaseRaisesBeforeReleaseThenZeroChangeThenReleased) {
  VirtualJoystick stick(Shape);
  stick.StartInput(Origin);
  stick.InputChanged(Origin + glm::vec2(30, 0));
  // Attached after the drag, so the log holds the release events alone.
  EventLog log(stick);
  stick.InputReleased();
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"before 0.50,0.00", "changed 0.00,0.00", "released"}));
  EXPECT_EQ(stick.RawPosition(), glm::vec2(0.0f));
  EXPECT_EQ(stick.NormalizedRawPosition(), glm::vec2(0.0f));
  EXPECT_EQ(stick.AdjustedPosition(), glm::vec2(0.0f));
  EXPECT_EQ(stick.NormalizedAdjustedPosition(), glm::vec2(0.0f));
  EXPECT_EQ(stick.StartPosition(), glm::vec2(0.0f));
}

TEST(VirtualJoystick, FallbackInputSilencesStartAndReleaseButNotDrags) {
  VirtualJoystick stick(Shape);
  stick.fallbackInputActive = true;
  EventLog log(stick);
  stick.StartInput(Origin);
  EXPECT_EQ(stick.StartPosition(), Origin);
  stick.InputChanged(Origin + glm::vec2(0, 30));
  stick.InputReleased();
  // The release still raises the event before it, with the last output, but neither the change to
  // zero nor the released event. The values are zeroed all the same.
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"changed 0.00,0.50", "before 0.00,0.50"}));
  EXPECT_EQ(stick.NormalizedAdjustedPosition(), glm::vec2(0.0f));
}

TEST(VirtualJoystick, ResetValuesZeroesSilently) {
  VirtualJoystick stick(Shape);
  stick.StartInput(Origin);
  stick.InputChanged(Origin + glm::vec2(40, 0));
  // The stick is deflected by (40 - 10) / 40 = 0.75 at this point, so the reset has something to
  // clear.
  EventLog log(stick);
  stick.ResetValues();
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_EQ(stick.RawPosition(), glm::vec2(0.0f));
  EXPECT_EQ(stick.NormalizedAdjustedPosition(), glm::vec2(0.0f));
}

TEST(VirtualJoystick, ClampMagnitude) {
  using V = glm::vec2;
  // Limits are 10 and 50. Length 5 is stretched to 10, 50 stays and 100 is cut to 50; zero has no
  // direction to stretch along and stays zero.
  const std::pair<V, V> cases[] = {
      {V(0, 0), V(0, 0)}, {V(3, 4), V(6, 8)}, {V(30, 40), V(30, 40)}, {V(60, 80), V(30, 40)}};
  for (const auto& [in, out] : cases) {
    const V clamped = VirtualJoystick::ClampMagnitude(in, 10, 50);
    EXPECT_NEAR(clamped.x, out.x, 1e-4f);
    EXPECT_NEAR(clamped.y, out.y, 1e-4f);
  }
}

TEST(VirtualJoystick, RejectsSettingsThatCannotWork) {
  // In turn: equal dead zones, an inner one beyond the outer one, a negative inner one, and a
  // maximum distance of zero and below zero.
  const JoystickSettings bad[] = {{10, 10, 60}, {20, 10, 60}, {-1, 10, 60}, {0, 10, 0}, {0, 10, -5}};
  for (const JoystickSettings& s : bad) EXPECT_THROW(VirtualJoystick{s}, std::invalid_argument);
  VirtualJoystick stick(Shape);
  EXPECT_THROW(stick.Configure({5, 5, 5}), std::invalid_argument);
  EXPECT_EQ(stick.Settings().outerDeadzone, 50.0f); // the old shape stays
}
