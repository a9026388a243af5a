/*
 * Plays clips on AudioSource objects against OpenAL's null output and checks the playing state
 * they report through pause, resume, stop and the loss of the device. The fixture starts the audio
 * system before the clips and shuts it down after each test.
 */
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// AudioTests.cpp routes devices to OpenAL Soft's null output before any test runs.
class AudioDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    AudioSystem::Initialize(false);
    // A skip in SetUp bypasses the test body, but TearDown still runs.
    if (!AudioSystem::HasDevice()) GTEST_SKIP() << "OpenAL's null output is not available";
    AudioClips::Initialize();
  }
  void TearDown() override {
    // Undoes the MasterVolume change made by the first test below, so it does not carry over into
    // later tests.
    AudioMixer::ResetVolumes();
    AudioSystem::Shutdown();
  }
};
} // namespace

TEST_F(AudioDeviceTest, SourcesPlayLoopAndStopOnTheDevice) {
  // Capturing starts before the sources exist, so a warning or error from any step below shows in
  // the counts at the end.
  LogCapture capture;
  AudioSource hum, hit;
  hum.SetClip(AudioClips::Get("jetpack_hum"));
  hum.SetLoop(true);
  hum.SetPitch(1.5f);
  hum.Play();
  hit.SetClip(AudioClips::Get("hit"));
  hit.Play();
  EXPECT_TRUE(hum.IsPlaying());
  EXPECT_TRUE(hit.IsPlaying());
  hum.Pause();
  EXPECT_FALSE(hum.IsPlaying());
  hum.UnPause();
  EXPECT_TRUE(hum.IsPlaying());
  EXPECT_TRUE(AudioMixer::SetFloat("MasterVolume", -6.0f));
  hum.Stop();
  EXPECT_FALSE(hum.IsPlaying());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(AudioDeviceTest, SourcesOutliveADeviceChange) {
  AudioSource music;
  music.SetClip(AudioClips::Get("music_loop"));
  music.SetLoop(true);
  music.Play();
  AudioSystem::Shutdown(); // the source falls back to the clock
  EXPECT_TRUE(music.IsPlaying());
  AudioSystem::Initialize(false);
  music.Play(); // a fresh device source and buffer
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}
