#include "AudioFixture.h"
#include "engine/core/Random.h"
#include "lib/audio/AudioData.h"
#include "lib/audio/AudioManager.h"
#include "tests/support/AllocationCounter.h"

using Kiv::Audio::AudioData;

namespace {
class AudioAllocationTest : public AudioTests::AudioFixture {};
} // namespace

TEST_F(AudioAllocationTest, WarmPoolsPlayOneShotsAndFadedLoopsWithoutAllocating) {
  AudioData shot{"shot", {ClipOf(0.2f), ClipOf(0.3f)}};
  shot.RandomizePitch = true;
  shot.MaxPitch = 1.3f;
  AudioData music{"music", {ClipOf(1.0f)}};
  music.Looped = true;
  music.FadeInTime = 0.3f;
  music.FadeOutTime = 0.3f;

  // A burst of shots over a faded loop, until everything is back in the pool.
  auto round = [&] {
    music.Play();
    for (int i = 0; i < 6; ++i) {
      shot.Play();
      Frame();
    }
    music.Stop();
    Frames(20);
  };
  // Warm: more emitters than a round ever keeps busy at once, then one round for the rest.
  Engine::Random::Seed(2);
  music.Play();
  for (int i = 0; i < 12; ++i) shot.Play();
  music.Stop();
  Frames(20);
  round();
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_EQ(Kiv::Audio::Core::AudioManager::Instance().Pool().Unpooled().size(), 0u);
}
