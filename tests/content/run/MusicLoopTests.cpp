/*
 * Checks the crossfade between two scenes' looping music by stepping a headless engine and
 * sampling emitter volumes. Each scene starts its loop while loading, and the tests look up the
 * playing emitters in the audio manager's pool. Time advances only through the frames run here, so
 * each sample falls at a known point of the fade.
 */
#include "content/run/MusicLoop.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "lib/audio/AudioController.h"
#include "lib/audio/AudioData.h"
#include "lib/audio/AudioManager.h"

#include <gtest/gtest.h>

using Kiv::Audio::Core::AudioController;
using Kiv::Audio::Core::AudioManager;

namespace {
constexpr float FrameSeconds = 0.05f;

class MusicLoopTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Application::SetHeadless(true);
    Engine::AudioSystem::Initialize(true);
    Engine::SceneManager::Register("Home", [](Engine::Scene&) { Content::PlayMusicLoop(Content::HomeMusic()); });
    Engine::SceneManager::Register("Run", [](Engine::Scene&) { Content::PlayMusicLoop(Content::RunMusic()); });
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::AudioSystem::Shutdown();
    Engine::Application::SetHeadless(false);
  }

  static void Seconds(float seconds) {
    // The small slack absorbs float rounding in the running sum, which could otherwise add a
    // frame: 0.1 seconds should give exactly two steps of 0.05.
    for (float t = 0.0f; t < seconds - 1e-4f; t += FrameSeconds) Engine::FrameLoop::RunFrame(FrameSeconds);
  }
  // A busy emitter looping the music clip, other than `besides`.
  static AudioController* Looping(const AudioController* besides = nullptr) {
    // Both loops are matched by the home music's first clip, so the clip cannot tell them apart;
    // that is why a known emitter can be excluded.
    for (AudioController* emitter : AudioManager::Instance().Pool().Unpooled())
      if (emitter != besides && emitter->Source().Loop() && emitter->Source().IsPlaying() &&
          emitter->Source().Clip() == Content::HomeMusic().Clips()[0])
        return emitter;
    return nullptr;
  }
};
} // namespace

TEST_F(MusicLoopTest, ASceneChangeFadesTheOldMusicOutWhileTheNewOneFadesIn) {
  Engine::SceneManager::LoadSceneNow("Home");
  Seconds(0.1f);
  AudioController* home = Looping();
  EXPECT_EQ(AudioManager::Instance().LoopedCount(Content::HomeMusic()), 1u);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->Source().OutputGroup().Name(), "Music");
  EXPECT_GT(home->Source().Volume(), 0.0f);
  EXPECT_LT(home->Source().Volume(), 0.1f) << "music never starts at full volume";
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(home->Source().Volume(), Content::HomeMusic().Volume);

  Engine::SceneManager::LoadSceneNow("Run");
  // Half a second lands inside the fade, where both emitters play below their full volumes.
  Seconds(0.5f);
  EXPECT_TRUE(home->Source().IsPlaying()) << "the home music is not cut off";
  EXPECT_GT(home->Source().Volume(), 0.0f);
  EXPECT_LT(home->Source().Volume(), Content::HomeMusic().Volume);
  // The home emitter is still playing, so without excluding it the search could return it again.
  AudioController* run = Looping(home);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(AudioManager::Instance().LoopedCount(Content::RunMusic()), 1u);
  EXPECT_LT(run->Source().Volume(), Content::RunMusic().Volume);
  // Brings the total since the scene change to two seconds, by which time both fades must have
  // ended.
  Seconds(1.5f);
  EXPECT_FALSE(home->Source().IsPlaying()) << "faded out, then stopped";
  EXPECT_FLOAT_EQ(run->Source().Volume(), Content::RunMusic().Volume);
}
