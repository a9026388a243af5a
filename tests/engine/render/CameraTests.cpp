/*
 * Checks the camera's conversions between world, screen and viewport and the rays it casts. Each
 * test starts with a perspective or orthographic camera 10 units before the origin, and a screen
 * point's z is its distance along the view.
 */
#include "RenderFixture.h"

using namespace Engine;
using namespace RenderTests;

namespace {
class CameraMath : public SceneTest {
protected:
  Camera* cam = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    cam = MakeCamera(10.0f);
    // Turned on two axes so that a mix-up between axes shows; tests that expect exact coordinates
    // set the angles back to zero.
    cam->GetTransform().SetEulerAngles({10, -20, 0});
  }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(CameraMath, ScreenPointsRoundTripThroughTheWorld) {
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, -2, 4), glm::vec3(-5, 1, 20)}) {
      glm::vec3 screen = cam->WorldToScreenPoint(world);
      ExpectNear(cam->ScreenToWorldPoint(screen), world);
      Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
      // Measured from the ray's own origin, which lies on the near plane and not at the camera.
      glm::vec3 along = world - ray.Origin;
      ExpectNear(glm::normalize(along), ray.Direction);
    }
  }
}

TEST_F(CameraMath, ConventionsMatchTheScreen) {
  cam->GetTransform().SetEulerAngles({0, 0, 0});
  const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
  ExpectNear(centre, {640, 360, 10});                        // default screen 1280x720, z = distance
  EXPECT_GT(cam->WorldToScreenPoint({1, 1, 0}).x, centre.x); // +x right
  EXPECT_GT(cam->WorldToScreenPoint({1, 1, 0}).y, centre.y); // +y up
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.0f);   // behind the camera
  // 320 / 1280 = 0.25 and 720 / 720 = 1, while z passes through unchanged.
  ExpectNear(cam->ScreenToViewportPoint({320, 720, 3}), {0.25f, 1.0f, 3});
  // Four units ahead of a camera at z = -10 is z = -6.
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, -6});
  Ray ray = cam->ViewportPointToRay({0.5f, 0.5f});
  ExpectNear(ray.Origin, {0, 0, -10 + cam->nearClipPlane});
  ExpectNear(ray.Direction, {0, 0, 1});
}

TEST_F(CameraMath, ViewportRectOffsetsScreenPoints) {
  cam->GetTransform().SetEulerAngles({0, 0, 0});
  // The right half of the screen spans x from 640 to 1280, so its centre is 960.
  cam->viewportRect = {0.5f, 0, 0.5f, 1};
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 360, 10});
}
