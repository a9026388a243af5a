/*
 * Checks playback, mixer volumes and clip data, mostly with no output device, where a source keeps
 * time by the frame clock. The fixture starts each of its tests from a reset runtime, a headless
 * audio system and default volumes. A test gives a source a clip, starts it, moves time on with
 * Advance and then asks the source what it is doing. Mixer volumes are shared by the whole
 * process, so the fixture restores them on both sides of a test, and a LogCapture has to exist
 * before the calls it is to hear.
 */
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {
// Tests that open a device get OpenAL Soft's null output: nothing is heard, and the result
// is the same on machines with and without a sound card.
[[maybe_unused]] const bool g_nullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

// A one-second clip at a low rate keeps the arithmetic obvious.
std::shared_ptr<const AudioClip> OneSecondClip() {
  // 100 samples at 100 per second last exactly 1 s, so times in the tests read directly as
  // fractions of the clip.
  std::vector<float> samples(100, 0.25f);
  return AudioClip::FromSamples("second", samples, 100);
}

// Runs frames of at most 0.05 s until the time is used up: 0.12 s becomes 0.05, 0.05 and 0.02. The
// small threshold keeps a rounding remainder from adding one more, nearly empty frame.
void Advance(float seconds) {
  for (float left = seconds; left > 1e-6f; left -= 0.05f) FrameLoop::RunFrame(std::min(left, 0.05f));
}

class AudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    AudioSystem::Initialize(true);
    AudioMixer::ResetVolumes();
  }
  void TearDown() override {
    AudioMixer::ResetVolumes();
    AudioSystem::Shutdown();
    Runtime::Reset();
  }
};
} // namespace

TEST_F(AudioTest, HeadlessRunsLogNoWarningOrError) {
  LogCapture capture;
  // SetUp has already initialised headless, but before the capture existed; doing it again lets
  // the capture hear start-up too.
  AudioSystem::Initialize(true);
  AudioSource source;
  source.SetClip(OneSecondClip());
  source.SetOutputGroup(AudioMixer::FindGroup("Sfx"));
  source.Play();
  AudioMixer::SetFloat("SfxVolume", -10.0f);
  Advance(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(AudioSystem::HasDevice());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(AudioTest, MissingDeviceWarnsOnceAndRunsSilent) {
  LogCapture capture;
  // Replaces the fixture's headless system with a request for a device that cannot be opened. The
  // system still counts as initialised afterwards, and sources run on without output.
  AudioSystem::Initialize(false, "no such device");
  AudioSource source;
  source.SetClip(OneSecondClip());
  source.Play();
  // A second Play must not repeat the warning.
  source.Play();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "running silent"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_TRUE(AudioSystem::Initialized());
  EXPECT_FALSE(AudioSystem::HasDevice());
  EXPECT_TRUE(source.IsPlaying());
}

// A one-shot lasts the clip's length divided by its pitch: at pitch 2 the 1 s clip ends at 0.5 s
// and has stopped by 0.55 s, at pitch 0.5 it ends at 2 s and still plays at 1.9 s.
TEST_F(AudioTest, SilentSourcesFollowTheClipsLength) {
  struct Case {
    const char* Name;
    float Pitch;
    bool Loop;
    // Seconds of frame time to run before asking, not a position in the clip.
    float After;
    bool Playing;
  };
  const Case cases[] = {
      {"one-shot midway", 1.0f, false, 0.9f, true},
      {"one-shot at its end", 1.0f, false, 1.05f, false},
      {"double pitch ends at half the time", 2.0f, false, 0.55f, false},
      {"half pitch lasts twice as long", 0.5f, false, 1.9f, true},
      {"loop keeps playing", 1.0f, true, 5.0f, true},
  };
  for (const Case& c : cases) {
    // A new source for each case, so no playhead or loop setting carries over.
    AudioSource source;
    source.SetClip(OneSecondClip());
    source.SetPitch(c.Pitch);
    source.SetLoop(c.Loop);
    source.Play();
    Advance(c.After);
    EXPECT_EQ(source.IsPlaying(), c.Playing) << c.Name;
  }
}

TEST_F(AudioTest, SilentPauseHoldsThePlayheadAndLoopEndsAfterItsCycle) {
  AudioSource source;
  source.SetClip(OneSecondClip());
  source.SetLoop(true);
  source.Play();
  // 2.3 s of a looping 1 s clip is two full cycles plus 0.3 s.
  Advance(2.3f);
  EXPECT_NEAR(source.PlaybackTime(), 0.3f, 0.01f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  Advance(10.0f);
  source.UnPause();
  EXPECT_NEAR(source.PlaybackTime(), 0.3f, 0.01f);
  source.SetLoop(false); // plays out the current cycle
  // 0.3 + 0.6 puts the playhead at 0.9 s, still inside the last cycle; the 0.2 s after it crosses
  // the end.
  Advance(0.6f);
  EXPECT_TRUE(source.IsPlaying());
  Advance(0.2f);
  EXPECT_FALSE(source.IsPlaying());
  // A source that has run out goes back to exactly zero instead of resting at the clip's end.
  EXPECT_EQ(source.PlaybackTime(), 0.0f);
}

TEST_F(AudioTest, AudioIgnoresTheTimeScale) {
  AudioSource source;
  source.SetClip(OneSecondClip());
  source.Play();
  Time::SetTimeScale(0.0f); // pause screens freeze the game, not the sounds
  // Longer than the clip, so the source can only have ended by counting unscaled time.
  Advance(1.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayWithoutAClipOrStopLeavesItSilent) {
  AudioSource source;
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.SetClip(OneSecondClip());
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.SetClip(OneSecondClip()); // a new clip stops the old one
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DisablingTheComponentStopsIt) {
  SceneManager::Register("S", [](Scene&) {});
  SceneManager::LoadSceneNow("S");
  GameObject* emitter = GameObject::Create("emitter");
  AudioSource* source = emitter->AddComponent<AudioSource>();
  source->SetClip(OneSecondClip());
  // A looping clip never ends by itself, so only the deactivation can stop it.
  source->SetLoop(true);
  source->Play();
  // Takes effect at once: no frame runs between this and the check.
  emitter->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioMixerTest, DecibelsConvertToGain) {
  struct Case {
    float Decibels, Gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1. At -80 dB and below the gain is zero, and above 20 dB
  // it stays at 10: 40 dB would otherwise give 100.
  for (Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{20.0f, 10.0f}, Case{-80.0f, 0.0f},
                 Case{-200.0f, 0.0f}, Case{40.0f, 10.0f}}) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.Decibels), c.Gain, 1e-4f) << c.Decibels << " dB";
  }
  EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3f);
  EXPECT_EQ(AudioMixer::GainToDecibels(0.0f), AudioMixer::SilentDecibels);
  // NaN turns into silence and does not spread into the gains it is multiplied with.
  EXPECT_EQ(AudioMixer::DecibelsToGain(std::nanf("")), 0.0f);
}

TEST_F(AudioTest, ExposedParametersSetGroupVolumesDownTheChain) {
  AudioSource music;
  music.SetOutputGroup(AudioMixer::FindGroup("Music"));
  music.SetVolume(0.8f);
  AudioSource click; // no group: Master
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -6.0206f));
  EXPECT_TRUE(AudioMixer::SetFloat("MasterVolume", -20.0f));
  // The source's own volume times each group up to Master: 0.8 * 0.5 * 0.1 = 0.04.
  EXPECT_NEAR(music.OutputGain(), 0.8f * 0.5f * 0.1f, 1e-4f);
  EXPECT_NEAR(click.OutputGain(), 0.1f, 1e-4f);
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -80.0f));
  EXPECT_EQ(music.OutputGain(), 0.0f);
  float db = 0.0f;
  EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", db));
  EXPECT_EQ(db, -80.0f);

  LogCapture capture;
  // An unknown name and a NaN value are both refused, each with false and one warning, which makes
  // the two counted below.
  EXPECT_FALSE(AudioMixer::SetFloat("NoSuchVolume", 0.0f));
  EXPECT_FALSE(AudioMixer::SetFloat("SfxVolume", std::nanf("")));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  // Too low a value is accepted but stored at the silent floor, so reading it back does not give
  // -300.
  EXPECT_TRUE(AudioMixer::SetFloat("SfxVolume", -300.0f));
  EXPECT_TRUE(AudioMixer::GetFloat("SfxVolume", db));
  EXPECT_EQ(db, AudioMixer::SilentDecibels);

  // Only the Sfx level was silenced just above, so an exact zero here shows that Ui feeds through
  // Sfx on its way to Master.
  AudioSource uiClick;
  uiClick.SetOutputGroup(AudioMixer::FindGroup("Ui"));
  EXPECT_EQ(uiClick.OutputGain(), 0.0f) << "the sound volume silences clicks too";
}

TEST(AudioClipTest, SamplesAreClampedAndSanitised) {
  const float in[] = {0.5f, 2.0f, -3.0f, std::nanf(""), INFINITY};
  // Samples are limited to -1..1, scaled by 32767 and rounded: 0.5 gives 16383.5, stored as 16384,
  // and -3 becomes -32767. NaN and infinity become 0. Five samples at a rate of 5 last 1 s.
  auto clip = AudioClip::FromSamples("odd", in, 5);
  std::vector<int16_t> pcm(clip->Samples().begin(), clip->Samples().end());
  EXPECT_EQ(pcm, (std::vector<int16_t>{16384, 32767, -32767, 0, 0}));
  EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
  EXPECT_THROW(AudioClip::FromSamples("bad", in, 0), std::invalid_argument);
}

TEST(AudioClipTest, SilentClipsHaveALengthAndNoSamples) {
  // 150 samples at 100 per second are 1.5 s; the count is kept although no sample data is stored.
  auto clip = AudioClip::Silent("quiet", 150, 100);
  EXPECT_EQ(clip->SampleCount(), 150u);
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_THROW(AudioClip::Silent("bad", 10, 0), std::invalid_argument);
}

// With a device as without one, a silent clip's source keeps the clip's time and ends with it.
TEST_F(AudioTest, SilentClipsPlayOutTheirLengthOnADevice) {
  for (bool headless : {true, false}) {
    // The capture starts after this call, so it counts only what is logged while the clip plays,
    // not messages from opening the device.
    AudioSystem::Initialize(headless);
    LogCapture capture;
    AudioSource source;
    source.SetClip(AudioClip::Silent("quiet", 100, 100));
    source.Play();
    Advance(0.6f);
    EXPECT_TRUE(source.IsPlaying()) << headless;
    EXPECT_NEAR(source.PlaybackTime(), 0.6f, 0.01f) << headless;
    Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying()) << headless;
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << headless;
  }
}

TEST(AudioClipsTest, UnknownNamesAreClearErrors) {
  AudioClips::Add(OneSecondClip());
  // Caught by hand because the message matters as well as the type: it has to name the clip that
  // was asked for.
  try {
    AudioClips::Get("no_such_clip");
    FAIL() << "expected an error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("no_such_clip"), std::string::npos);
  }
}
