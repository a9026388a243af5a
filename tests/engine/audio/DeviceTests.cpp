#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {
// A quiet 440 Hz tone of the given length at the game's rate: a real buffer on the device.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
  const int rate = 44100;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(6.2831853f * 440.0f * float(i) / rate);
  return AudioClip::FromSamples(name, samples, rate);
}

// AudioTests.cpp routes devices to OpenAL Soft's null output before any test runs.
class AudioDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    AudioSystem::Initialize(false);
    if (!AudioSystem::HasDevice()) GTEST_SKIP() << "OpenAL's null output is not available";
  }
  void TearDown() override {
    AudioMixer::ResetVolumes();
    AudioSystem::Shutdown();
  }
};
} // namespace

TEST_F(AudioDeviceTest, SourcesPlayLoopAndStopOnTheDevice) {
  LogCapture capture;
  AudioSource hum, hit;
  hum.SetClip(Tone("hum", 1.0f));
  hum.SetLoop(true);
  hum.SetPitch(1.5f);
  hum.Play();
  hit.SetClip(Tone("hit", 0.3f));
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
  music.SetClip(Tone("music", 2.0f));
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
