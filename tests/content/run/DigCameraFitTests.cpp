/*
 * Checks the camera distance by projecting it back into visible columns: wide screens keep the
 * base distance of 12, narrow ones move farther until 9.5 columns fit.
 */
#include "content/run/DigCameraFit.h"

#include <cmath>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {
// Cells seen across the screen from distance d.
float ColumnsSeen(float fieldOfViewDegrees, float aspect, float distance) {
  return 2.0f * distance * std::tan(glm::radians(fieldOfViewDegrees) * 0.5f) * aspect;
}
} // namespace

TEST(DigCameraFitTest, NarrowScreensPullTheCameraBackToShowTheColumns) {
  struct Case {
    float Aspect;
    bool Farther; // than the landscape distance
  } cases[] = {{16.0f / 9.0f, false}, {4.0f / 3.0f, false}, {1.0f, false}, {9.0f / 16.0f, true}, {9.0f / 21.0f, true}};
  for (const Case& c : cases) {
    // At aspect 1, distance 12 shows about 12.5 columns, so it stays. At 9/16 it would show about
    // 7.0, so the distance must grow to about 16.2.
    const float distance = Content::DigCameraDistance(55.0f, c.Aspect, 9.5f, 12.0f);
    EXPECT_GE(distance, 12.0f) << c.Aspect;
    EXPECT_EQ(distance > 12.0f, c.Farther) << c.Aspect;
    EXPECT_GE(ColumnsSeen(55.0f, c.Aspect, distance), 9.5f - 1e-4f) << c.Aspect;
  }
  // A phone held upright (720 x 1280) sees at least nine columns.
  EXPECT_GE(ColumnsSeen(55.0f, 720.0f / 1280.0f, Content::DigCameraDistance(55.0f, 720.0f / 1280.0f, 9.5f, 12.0f)),
            9.0f);
}

TEST(DigCameraFitTest, NoScreenShapeKeepsTheBaseDistance) {
  // With a zero aspect or field of view no distance shows any columns, so the base distance is
  // expected back.
  for (float aspect : {0.0f, -1.0f}) EXPECT_EQ(Content::DigCameraDistance(55.0f, aspect, 9.5f, 12.0f), 12.0f);
  EXPECT_EQ(Content::DigCameraDistance(0.0f, 0.5f, 9.5f, 12.0f), 12.0f);
}
