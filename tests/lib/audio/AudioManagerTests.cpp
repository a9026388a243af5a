/*
 * Plays AudioData assets without a sound device and checks which pooled emitter each play gets,
 * how its source is set up and when it goes back to the pool. The assets belong to the test, while
 * the AudioManager appears when first used and owns the emitters, so an AudioController pointer
 * can still be read after its sound has ended. Play and an unfaded stop act at once; fades and the
 * return to the pool need frames. Time therefore moves only through Frame and Frames, at a
 * twentieth of a second each, and the frame counts below are chosen from that step.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "lib/audio/AudioButton.h"
#include "lib/audio/AudioController.h"
#include "lib/audio/AudioData.h"
#include "lib/audio/AudioManager.h"

#include <memory>
#include <stdexcept>

using namespace Engine;
using Kiv::Audio::AudioData;
using Kiv::Audio::Core::AudioController;
using Kiv::Audio::Core::AudioManager;

namespace {
class AudioManagerTest : public AudioTests::AudioFixture {
protected:
  // Asking for Instance() creates the manager if there is none, so a test that expects
  // HasInstance() to be false must not call Busy or Free first.
  static size_t Busy() { return AudioManager::Instance().Pool().Unpooled().size(); }
  static size_t Free() { return AudioManager::Instance().Pool().Pooled().size(); }

  // Members are built before SetUp and destroyed after TearDown, so both assets exist before audio
  // is initialized and outlive its shutdown.
  AudioData _shot{"shot", {ClipOf(0.5f)}};
  AudioData _music{"music", {ClipOf(1.0f)}};

  void SetUp() override {
    AudioFixture::SetUp();
    _music.Looped = true;
  }
};
} // namespace

TEST_F(AudioManagerTest, OneShotsInOneFrameUseTwoEmittersAndBothComeBack) {
  // Emitters wait in the pool from the start.
  const size_t free = Free();
  // Two waiting emitters are the least that lets both shots below play without growing the pool,
  // which the later comparison with the starting count relies on.
  EXPECT_GE(free, 2u);
  AudioController* first = _shot.Play();
  AudioController* second = _shot.Play();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->Source().IsPlaying());
  EXPECT_EQ(first->Source().Clip(), _shot.Clips()[0]);
  EXPECT_EQ(Busy(), 2u);
  Frames(11); // half a second and a frame
  EXPECT_EQ(Busy(), 0u);
  EXPECT_EQ(Free(), free);
  // A returned emitter is deactivated rather than destroyed, which is why the pointer can still be
  // read here.
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());

  // The pool hands the last freed emitters out again before making any.
  AudioController* third = _shot.Play();
  // Either one may come back first, since both shots end in the same frame; the test leaves that
  // order open.
  EXPECT_TRUE(third == first || third == second);
  EXPECT_EQ(Free(), free - 1);
}

TEST_F(AudioManagerTest, ManagerAndEmittersSurviveSceneLoads) {
  SceneManager::Register("Empty", [](Scene&) {});
  // The first load gives the emitter a scene to be played in; the second replaces that scene,
  // which would take the emitter along if it belonged to it.
  SceneManager::LoadSceneNow("Empty");
  AudioController* emitter = _music.Play();
  SceneManager::LoadSceneNow("Empty");
  Frame();
  ASSERT_TRUE(AudioManager::HasInstance());
  EXPECT_EQ(AudioManager::Instance().GetGameObject().Name(), "AudioManager");
  EXPECT_TRUE(emitter->Source().IsPlaying());
  EXPECT_EQ(Busy(), 1u);
}

TEST_F(AudioManagerTest, StoppingALoopedAssetStopsEveryEmitterOfIt) {
  AudioController* a = _music.Play();
  AudioController* b = _music.Play();
  _shot.Play();
  // 30 frames are 1.5 seconds: past the one-second loop, and long enough for the half-second shot
  // to end, so only the loops remain busy.
  Frames(30); // loops keep playing past the clip's length
  EXPECT_TRUE(a->Source().IsPlaying());
  EXPECT_EQ(AudioManager::Instance().LoopedCount(_music), 2u);
  _music.Stop();
  EXPECT_FALSE(a->Source().IsPlaying());
  EXPECT_FALSE(b->Source().IsPlaying());
  EXPECT_EQ(AudioManager::Instance().LoopedCount(_music), 0u);
  // Stop silences the sources, but the emitters are handed back during a frame.
  Frame();
  EXPECT_EQ(Busy(), 0u);
}

TEST_F(AudioManagerTest, StopOnAnAssetThatIsNotLoopingDoesNothing) {
  // A scene ending while the engine shuts down must not bring the manager back.
  _music.Stop();
  EXPECT_FALSE(AudioManager::HasInstance());
  AudioController* shot = _shot.Play();
  _shot.Stop();
  _music.StopNow();
  EXPECT_TRUE(shot->Source().IsPlaying()); // one-shots always play to their end
}

TEST_F(AudioManagerTest, StopFadesOutAndStopNowCutsAtOnce) {
  _music.FadeOutTime = 1.0f;
  AudioController* fading = _music.Play();
  Frame();
  _music.Stop();
  Frames(10);
  // Ten frames are half of the one-second fade. The tolerance leaves room for one frame's step of
  // 0.05, as the fade may start a frame late.
  EXPECT_NEAR(fading->Source().Volume(), 0.5f, 0.06f);
  EXPECT_TRUE(fading->Source().IsPlaying());
  Frames(12); // silent a second after the fade's first step (a frame more for rounding)
  EXPECT_EQ(fading->Source().Volume(), 0.0f);
  Frames(2); // the fade finishes and stops the source, then the emitter goes back
  EXPECT_FALSE(fading->GetGameObject().ActiveSelf());

  AudioController* cut = _music.Play();
  Frame();
  _music.StopNow();
  // Checked without running a frame: StopNow ignores the FadeOutTime of one second that is still
  // set.
  EXPECT_FALSE(cut->Source().IsPlaying());
}

TEST_F(AudioManagerTest, FadeInReachesItsVolumeAfterItsTimeAndStays) {
  _music.FadeInTime = 2.0f;
  _music.Volume = 0.5f;
  AudioController* emitter = _music.Play();
  // The source must start silent within Play itself, or the first frame would be heard at full
  // volume.
  EXPECT_EQ(emitter->Source().Volume(), 0.0f);
  Frames(20);
  // One of two seconds has passed, so half of the target 0.5 is expected. A frame adds 0.0125, so
  // the tolerance allows one frame of lag but not two.
  EXPECT_NEAR(emitter->Source().Volume(), 0.25f, 0.02f);
  Frames(21);
  EXPECT_FLOAT_EQ(emitter->Source().Volume(), 0.5f);
  Frames(2);
  EXPECT_FALSE(emitter->Fading());
  // Another second shows that a finished fade leaves the volume alone.
  Frames(20);
  EXPECT_FLOAT_EQ(emitter->Source().Volume(), 0.5f);
}

TEST_F(AudioManagerTest, PausedGameHoldsFadesStill) {
  _music.FadeInTime = 1.0f;
  AudioController* emitter = _music.Play();
  Frames(5);
  const float held = emitter->Source().Volume();
  Time::SetTimeScale(0.0f);
  // Unpaused, these two seconds would complete the one-second fade twice over.
  Frames(40);
  EXPECT_EQ(emitter->Source().Volume(), held);
  Time::SetTimeScale(1.0f);
  // With the five frames before the pause this makes 1.25 seconds of running time, enough to
  // finish the fade.
  Frames(20);
  EXPECT_FLOAT_EQ(emitter->Source().Volume(), 1.0f);
}

TEST_F(AudioManagerTest, OneShotOnAnEmitterThatFadedToSilencePlaysAtItsOwnVolume) {
  _music.FadeOutTime = 0.2f;
  AudioController* emitter = _music.Play();
  Frame();
  _music.Stop();
  // The fade takes four frames; the others let it finish and the emitter return to the pool.
  Frames(8);
  ASSERT_EQ(Busy(), 0u);
  // The pooled emitter keeps the silent volume of its last fade, so the next Play has to set
  // volume and loop flag afresh.
  EXPECT_EQ(emitter->Source().Volume(), 0.0f);
  _shot.Volume = 0.7f;
  AudioController* reused = _shot.Play();
  EXPECT_EQ(reused, emitter);
  EXPECT_FLOAT_EQ(reused->Source().Volume(), 0.7f);
  EXPECT_FALSE(reused->Source().Loop());
}

TEST_F(AudioManagerTest, RandomizedVolumeAndPitchStayInTheirRanges) {
  // A fixed seed repeats the same draws on each run, so the check that all three clips turn up
  // cannot fail by chance now and then.
  Random::Seed(7);
  _shot.RandomizeVolume = true;
  _shot.Volume = 0.2f;
  _shot.MaxVolume = 0.4f;
  _shot.RandomizePitch = true;
  _shot.Pitch = 0.8f;
  _shot.MaxPitch = 1.2f;
  // The three clips have equal samples but are separate objects; the loop tells them apart by
  // pointer.
  _shot.SetClips({ClipOf(0.5f), ClipOf(0.5f), ClipOf(0.5f)});
  bool clipSeen[3] = {};
  for (int i = 0; i < 60; ++i) {
    AudioController* e = _shot.Play();
    EXPECT_GE(e->Source().Volume(), 0.2f);
    EXPECT_LE(e->Source().Volume(), 0.4f);
    EXPECT_GE(e->Source().Pitch(), 0.8f);
    EXPECT_LE(e->Source().Pitch(), 1.2f);
    for (int c = 0; c < 3; ++c) clipSeen[c] |= e->Source().Clip() == _shot.Clips()[size_t(c)];
  }
  EXPECT_TRUE(clipSeen[0] && clipSeen[1] && clipSeen[2]);
}

TEST_F(AudioManagerTest, AnAssetWithoutClipsIsAnErrorNotACrash) {
  AudioData empty{"silence"};
  LogCapture capture;
  // Play reports the problem in the log and returns null, whereas Validate throws; callers of Play
  // must expect the null.
  EXPECT_EQ(empty.Play(), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "AudioData 'silence' has no clips"));
  EXPECT_THROW(empty.Validate(), std::invalid_argument);
}

TEST_F(AudioManagerTest, ValidateNamesTheAssetAndTheField) {
  struct Case {
    const char* Field;
    // Lambdas without captures convert to this plain function pointer. Each one spoils a valid
    // asset so that the named field is the one to blame: MaxVolume 0.5, for instance, is in range
    // but lies below Volume 0.8.
    void (*Break)(AudioData&);
  };
  const Case cases[] = {
      {"Pitch", [](AudioData& d) { d.Pitch = 0.0f; }},
      {"Volume", [](AudioData& d) { d.Volume = 1.5f; }},
      {"MaxVolume", [](AudioData& d) { d.RandomizeVolume = true, d.MaxVolume = 0.5f, d.Volume = 0.8f; }},
      {"MaxPitch", [](AudioData& d) { d.RandomizePitch = true, d.MaxPitch = 0.5f; }},
      {"FadeOutTime", [](AudioData& d) { d.FadeOutTime = -1.0f; }},
      {"MixerChannel", [](AudioData& d) { d.MixerChannel = "Voices"; }},
  };
  for (const Case& c : cases) {
    AudioData data{"boom", {ClipOf(0.1f)}};
    // Proves the untouched asset valid, so the exception that follows comes from the change made
    // by Break.
    EXPECT_NO_THROW(data.Validate());
    c.Break(data);
    try {
      data.Validate();
      ADD_FAILURE() << c.Field << " passed";
    } catch (const std::invalid_argument& e) {
      // Including the asset's name and colon pins the field to the start of the complaint; a
      // search for "Volume" alone would also match "MaxVolume".
      EXPECT_NE(std::string(e.what()).find(std::string("'boom': ") + c.Field), std::string::npos) << e.what();
    }
  }
}

// Assets live as long as the program, the mixer only as long as one runtime: the group is
// found again for every play.
TEST_F(AudioManagerTest, ASoundPlaysIntoItsGroupByNameAlsoAfterTheMixerIsRebuilt) {
  _shot.MixerChannel = "Sfx";
  for (int run = 0; run < 2; ++run) {
    if (run == 1) {
      // Rebuilds the runtime under a living asset; a group pointer remembered from the first run
      // would no longer be the one FindGroup returns.
      Runtime::Reset();
      AudioSystem::Initialize(true);
    }
    AudioController* emitter = _shot.Play();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(&emitter->Source().OutputGroup(), AudioMixer::FindGroup("Sfx")) << "run " << run;
    // Silencing the group and reading the source's gain shows that the sound really passes through
    // it, beyond the pointers being equal.
    AudioMixer::SetFloat("SfxVolume", AudioMixer::SilentDecibels);
    EXPECT_EQ(emitter->Source().OutputGain(), 0.0f) << "run " << run;
    AudioMixer::ResetVolumes();
  }
  _shot.MixerChannel.clear();
  // Without a channel name the sound goes straight to the master group.
  EXPECT_EQ(&_shot.Play()->Source().OutputGroup(), &AudioMixer::Master());
}

TEST_F(AudioManagerTest, AnAssetGoingAwayStopsItsLoops) {
  // Held by pointer so that the asset can be destroyed in mid-play; the emitter belongs to the
  // pool and outlives it.
  auto ambience = std::make_unique<AudioData>("ambience", std::vector<AudioData::Clip>{ClipOf(1.0f)});
  ambience->Looped = true;
  AudioController* emitter = ambience->Play();
  ambience.reset();
  EXPECT_FALSE(emitter->Source().IsPlaying());
  Frame();
  EXPECT_EQ(Busy(), 0u);
}

TEST_F(AudioManagerTest, AudioButtonPlaysItsSoundOnEveryClick) {
  GameObject* object = GameObject::Create("PlayButton");
  auto* audio = object->AddComponent<Kiv::Audio::AudioButton>(); // before the button: found at start
  auto* button = object->AddComponent<Button>();
  audio->clickAudioData = &_shot;
  // The first frame runs the start step in which the AudioButton finds its Button; a click raised
  // earlier would go unheard.
  Frame();
  button->OnClick.Raise();
  button->OnClick.Raise();
  EXPECT_EQ(Busy(), 2u);
}
