/*
 * Tests camera shake as a noise amplitude that is raised on a camera and put back to zero when the
 * duration runs out. Shakes go through a manager belonging to the scene, which uses its default
 * camera unless the caller names another. Time is driven by hand in frames of 0.05 s, so the tests
 * look at the amplitude shortly before and after an expected end.
 */
#include "FeedbackFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "lib/feedback/CameraShakeData.h"
#include "lib/feedback/CameraShakeManager.h"

using namespace Engine;
using Kiv::VuvivOre::CameraShakeData;
using Kiv::VuvivOre::CameraShakeManager;

namespace {
class CameraShakeTest : public FeedbackTests::FeedbackFixture {
protected:
  void SetUp() override {
    // The base resets the runtime and loads a scene, so it must run before the cameras are created
    // in that scene.
    FeedbackFixture::SetUp();
    _main = GameObject::Create("MainCamera")->AddComponent<VirtualCamera>();
    _defend = GameObject::Create("DefendCamera")->AddComponent<VirtualCamera>();
    CameraShakeManager::Instance().SetDefaultCamera(_main);
    _hit.AmplitudeGain = 2.0f;
    _hit.Duration = 0.5f;
  }
  static float Amplitude(const VirtualCamera* camera) { return camera->Noise().AmplitudeGain; }

  VirtualCamera* _main = nullptr;
  VirtualCamera* _defend = nullptr;
  CameraShakeData _hit;
};
} // namespace

TEST_F(CameraShakeTest, ShakesTheDefaultCameraForItsDuration) {
  _hit.Shake();
  EXPECT_EQ(Amplitude(_main), 2.0f);
  // Nine frames are 0.45 s, just short of the 0.5 s duration, and two more make 0.55 s. The exact
  // end is left untested, so rounding cannot decide the result.
  Frames(9);
  EXPECT_EQ(Amplitude(_main), 2.0f);
  Frames(2);
  EXPECT_EQ(Amplitude(_main), 0.0f);
  EXPECT_EQ(CameraShakeManager::Instance().CurrentCamera(), nullptr);
}

TEST_F(CameraShakeTest, ASecondShakeReplacesTheFirstAndTimesFromItsOwnStart) {
  _hit.Shake(_defend);
  Frames(6);
  CameraShakeData small{0.5f, 0.5f};
  small.Shake();
  EXPECT_EQ(Amplitude(_defend), 0.0f);
  EXPECT_EQ(Amplitude(_main), 0.5f);
  // Now 0.6 s after the first shake began but 0.3 s into the second, so a leftover timer from the
  // first would show here.
  Frames(6); // past the first shake's end
  EXPECT_EQ(Amplitude(_main), 0.5f);
  Frames(5);
  EXPECT_EQ(Amplitude(_main), 0.0f);
}

TEST_F(CameraShakeTest, EndsOnRealTimeWhileTheGameIsPaused) {
  Time::SetTimeScale(0.0f);
  _hit.Shake();
  // Game time stands still, yet 0.55 s of real time pass.
  Frames(11);
  EXPECT_EQ(Amplitude(_main), 0.0f);
}

TEST_F(CameraShakeTest, SettingTheDefaultCameraStillsIt) {
  _defend->Noise().AmplitudeGain = 3.0f;
  CameraShakeManager::Instance().SetDefaultCamera(_defend);
  EXPECT_EQ(Amplitude(_defend), 0.0f);
  _hit.Shake();
  EXPECT_EQ(Amplitude(_defend), 2.0f);
}

TEST_F(CameraShakeTest, NoCameraOrAVanishedCameraIsNoCrash) {
  CameraShakeManager::Instance().SetDefaultCamera(nullptr);
  LogCapture capture;
  _hit.Shake();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no camera to shake"));
  _hit.Shake(_defend);
  GameObject::Destroy(&_defend->GetGameObject());
  // 0.6 s covers the moment when the shake would end on the destroyed camera.
  Frames(12);
  EXPECT_EQ(CameraShakeManager::Instance().CurrentCamera(), nullptr);
}

TEST_F(CameraShakeTest, EachSceneGetsItsOwnManager) {
  CameraShakeManager* first = &CameraShakeManager::Instance();
  EXPECT_EQ(first->GetGameObject().Name(), "CameraShakeManager");
  SceneManager::LoadSceneNow("Level");
  // Ask this before calling Instance, which creates a manager when the scene has none.
  EXPECT_FALSE(CameraShakeManager::HasInstance());
  EXPECT_NE(&CameraShakeManager::Instance(), nullptr);
}
