/*
 * Drives a CameraBrain through whole frames and checks the view it produces from competing virtual
 * cameras. The fixture loads an empty scene with one brain, whose field of view and finished
 * blends are recorded through callbacks. Tests add cameras, change priorities, targets or noise,
 * step the frame loop and then read the brain's transform. A change shows only once a frame has
 * run, so Frames comes between a change and its check.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/AllocationCounter.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
  // The scene has to be loaded before the brain's object is created in it. The sink and the blend
  // handler capture this fixture, so the brain must not run once the fixture is gone; the reset in
  // TearDown sees to that.
  void SetUp() override {
    Runtime::Reset();
    SceneManager::Register("Test", [](Scene&) {});
    SceneManager::LoadSceneNow("Test");
    brain = GameObject::Create("Camera")->AddComponent<CameraBrain>();
    // One linear second is 20 frames of the default 0.05 s, so each frame covers a twentieth of
    // the way.
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    brain->SetFieldOfViewSink([this](float fov) { shownFov = fov; });
    brain->OnBlendComplete().Subscribe([this](VirtualCamera& c) { completed.push_back(&c); });
  }
  void TearDown() override { Runtime::Reset(); }

  // The game object owns the camera, so the pointer holds only until that object is destroyed or
  // the runtime is reset. The object's name is also the one custom blends match.
  VirtualCamera* Make(const char* name, int priority, glm::vec3 position) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    auto* cam = o->AddComponent<VirtualCamera>();
    cam->priority = priority;
    return cam;
  }
  static void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
  }
  // The brain's own transform holds the blended result; a virtual camera's transform is only one
  // input to it.
  glm::vec3 Shown() const { return brain->GetTransform().Position(); }

  CameraBrain* brain = nullptr;
  float shownFov = 0.0f;
  // Cameras in the order their blends finished, first cut included.
  std::vector<VirtualCamera*> completed;
};
} // namespace

TEST_F(CameraTest, TheHighestPriorityEnabledCameraWinsAndTiesGoToTheLastEnabled) {
  VirtualCamera* low = Make("Low", 5, {0, 0, 0});
  VirtualCamera* high = Make("High", 20, {1, 0, 0});
  // Same priority as High but enabled later, so it wins the tie.
  VirtualCamera* tie = Make("Tie", 20, {2, 0, 0});
  Frames(1);
  EXPECT_EQ(brain->ActiveCamera(), tie);
  tie->GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveCamera(), high);
  // Disabling the component takes a camera out just as deactivating its object does.
  high->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveCamera(), low);
  low->priority = 1;
  high->SetEnabled(true);
  Frames(1);
  // ActiveCamera names the winner straight away, although the one-second blend towards it has only
  // begun.
  EXPECT_EQ(brain->ActiveCamera(), high);
}

TEST_F(CameraTest, TheFirstCameraIsCutToAndCompletesAtOnce) {
  VirtualCamera* cam = Make("Main", 10, {3, 4, 5});
  cam->fieldOfView = 40.0f;
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(3, 4, 5));
  EXPECT_FLOAT_EQ(shownFov, 40.0f);
  // With no earlier view to blend from, the brain cuts, and a cut reports completion too.
  EXPECT_EQ(completed, std::vector<VirtualCamera*>{cam});
  EXPECT_TRUE(cam->IsLive());
}

TEST_F(CameraTest, ABlendMovesOverItsTimeAndCompletesOnce) {
  VirtualCamera* a = Make("Main", 10, {0, 0, 0});
  Frames(1);
  VirtualCamera* b = Make("Defend", 20, {10, 0, 0});
  b->fieldOfView = 80.0f;
  // Ten frames are 0.5 s of the one-second blend: x is halfway from 0 to 10, and the field of view
  // is halfway from the default 60 to 80.
  Frames(10);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-4f);
  EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
  EXPECT_NEAR(shownFov, 70.0f, 1e-3f);
  EXPECT_TRUE(a->IsLive());
  EXPECT_TRUE(b->IsLive());
  // The single entry is the opening cut to a; the running blend has not reported yet.
  EXPECT_EQ(completed.size(), 1u);
  Frames(10);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(10, 0, 0));
  EXPECT_FALSE(a->IsLive());
  // Further frames after the end must not report the blend again.
  Frames(10);
  EXPECT_EQ(completed, (std::vector<VirtualCamera*>{a, b}));
}

TEST_F(CameraTest, CustomBlendsMatchByCameraNames) {
  // The first rule names both ends, the second accepts any camera as its start. Rules are
  // directional: Main to Intro matches neither and gets the one-second default.
  brain->customBlends = {{"Intro", "Main", {BlendStyle::Linear, 0.5f}},
                         {CustomBlend::AnyCamera, "Defend", {BlendStyle::Cut, 0.0f}}};
  EXPECT_FLOAT_EQ(brain->BlendBetween("Intro", "Main").Time, 0.5f);
  EXPECT_TRUE(brain->BlendBetween("Main", "Defend").IsCut());
  EXPECT_FLOAT_EQ(brain->BlendBetween("Main", "Intro").Time, 1.0f);

  VirtualCamera* intro = Make("Intro", 30, {0, 0, 0});
  Make("Main", 10, {4, 0, 0});
  Frames(1);
  intro->GetGameObject().SetActive(false);
  // Five frames are 0.25 s of the custom 0.5 s, so x is halfway from 0 to 4. The default blend
  // would have reached only 1.
  Frames(5);
  EXPECT_NEAR(Shown().x, 2.0f, 1e-3f);
  Frames(5);
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraTest, AnInterruptedBlendStartsFromWhatIsOnScreen) {
  Make("A", 10, {0, 0, 0});
  Frames(1);
  VirtualCamera* b = Make("B", 20, {10, 0, 0});
  Frames(10);
  b->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(Shown().x, 4.75f, 1e-3f); // from 5 back towards 0, one twentieth of the way
  // The new blend starts from the held view, not from B itself, so B stops being live as soon as
  // it is disabled.
  EXPECT_FALSE(b->IsLive());
}

TEST_F(CameraTest, FollowKeepsTheOffsetAndDampsAfterTheFirstFrame) {
  GameObject* hero = GameObject::Create("Hero");
  VirtualCamera* cam = Make("Main", 10, {0, 0, 0});
  cam->SetFollow(&hero->GetTransform());
  cam->followOffset = {0, 1, -10};
  // The first frame goes straight to target plus offset; there is no earlier position to damp
  // from.
  Frames(1);
  EXPECT_EQ(Shown(), glm::vec3(0, 1, -10));
  cam->followDamping = glm::vec3(0.5f);
  hero->GetTransform().SetPosition({10, 0, 0});
  Frames(1);
  // One damped frame covers part of the 10 units, neither none nor all; the open bounds leave the
  // exact curve free.
  EXPECT_GT(Shown().x, 0.5f);
  EXPECT_LT(Shown().x, 9.5f);
  Frames(20);
  EXPECT_NEAR(Shown().x, 10.0f, 0.01f);
  GameObject::Destroy(hero);
  Frames(2);
  // After the target is destroyed, Follow reads null instead of pointing at a dead transform.
  EXPECT_EQ(cam->Follow(), nullptr);
}

TEST_F(CameraTest, FollowStopsAtItsLimitsWhileTheTargetGoesOn) {
  GameObject* hero = GameObject::Create("Hero");
  VirtualCamera* cam = Make("Main", 10, {0, 0, 0});
  cam->SetFollow(&hero->GetTransform());
  cam->followOffset = {0, 1, -10};
  cam->followMax.y = 3.0f;
  cam->followMin.x = -2.0f;
  // Target plus offset is (-5, 9, -10). The limits apply to that sum, giving (-2, 3, -10);
  // limiting the target before adding the offset would give y = 4.
  hero->GetTransform().SetPosition({-5, 8, 0});
  Frames(1);
  EXPECT_EQ(Shown(), glm::vec3(-2, 3, -10));
  hero->GetTransform().SetPosition({1, 1, 0});
  Frames(1);
  EXPECT_EQ(Shown(), glm::vec3(1, 2, -10)) << "inside the limits the offset holds";
}

TEST_F(CameraTest, LookAtTurnsTheCameraToTheTarget) {
  GameObject* target = GameObject::Create("Target");
  target->GetTransform().SetPosition({5, 0, 5});
  VirtualCamera* cam = Make("Main", 10, {0, 0, 0});
  cam->SetLookAt(&target->GetTransform());
  Frames(1);
  const glm::vec3 forward = brain->GetTransform().Forward();
  // For unit vectors a dot product of 1 means the same direction.
  EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(1, 0, 1))), 1.0f, 1e-4f);
}

TEST_F(CameraTest, NoiseShakesOnlyWithAmplitudeAndCanRunOnRealTime) {
  VirtualCamera* cam = Make("Main", 10, {1, 2, 3});
  Frames(7);
  EXPECT_EQ(Shown(), glm::vec3(1, 2, 3));
  EXPECT_EQ(brain->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));

  cam->Noise().AmplitudeGain = 2.0f;
  float moved = 0.0f;
  // Noise passes through zero, so a single frame could show no shake; the largest offset over 20
  // frames is kept instead.
  for (int i = 0; i < 20; ++i) {
    Frames(1, 0.033f);
    moved = std::max(moved, glm::length(Shown() - glm::vec3(1, 2, 3)));
  }
  EXPECT_GT(moved, 0.0f);
  // Noise stays within -1..1 on each axis, so the offset is at most the amplitude vector's length
  // times the gain of 2, plus rounding.
  EXPECT_LE(moved, glm::length(cam->Noise().positionAmplitude) * 2.0f + 1e-4f);

  Time::SetTimeScale(0.0f);
  const glm::vec3 paused = Shown();
  Frames(3, 0.033f);
  EXPECT_EQ(Shown(), paused);
  // With the time scale still zero, only the real-time clock can move the noise on.
  cam->Noise().useUnscaledTime = true;
  Frames(3, 0.033f);
  EXPECT_NE(Shown(), paused);
}

TEST(PerlinNoise, StaysInRangeAndRestsOnWholeNumbers) {
  for (float x = -20.0f; x < 20.0f; x += 0.0137f) {
    // ASSERT stops at the first bad value instead of reporting up to about 2,900 of them.
    const float n = PerlinNoise(x);
    ASSERT_GE(n, -1.0f);
    ASSERT_LE(n, 1.0f);
  }
  EXPECT_EQ(PerlinNoise(3.0f), 0.0f);
  EXPECT_NE(PerlinNoise(3.4f), 0.0f);
}

TEST_F(CameraTest, SteadyStateFramesAllocateNothing) {
  GameObject* hero = GameObject::Create("Hero");
  VirtualCamera* a = Make("A", 10, {0, 0, 0});
  VirtualCamera* b = Make("B", 5, {0, 0, 0});
  a->SetFollow(&hero->GetTransform());
  a->followDamping = glm::vec3(0.3f);
  a->Noise().AmplitudeGain = 1.0f;
  brain->defaultBlend = {BlendStyle::EaseInOut, 0.1f};
  // Room for the 24 camera switches of both runs, so the test's own record does not allocate while
  // being counted.
  completed.reserve(64);
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      hero->GetTransform().SetPosition({i * 0.1f, 0, 0});
      // B jumps between 5 and 15, either side of A's 10, so every tenth frame starts a blend. At
      // 0.1 s it finishes in about two frames, well before the next switch.
      if (i % 10 == 0) b->priority = b->priority == 5 ? 15 : 5;
      Frames(1);
    }
  };
  // A warm-up with switches in both directions lets buffers reach their working size before
  // counting starts.
  run(40);
  TestSupport::AllocationCounter counter;
  run(200);
  EXPECT_EQ(counter.Count(), 0u);
}
