/*
 * Checks the sound recipes and their registration in the static AudioClips store: which names are
 * added, what a headless run stores instead, and whether the rendered samples are fit to play. The
 * registration tests clear that shared store before and after, so clips do not leak from one test
 * into another. The waveform tests render straight from the recipes and leave the store alone.
 */
#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Content;
using Engine::AudioClips;

TEST(SoundBankTest, RegisteringAddsEveryGameSoundAndKeepsClipsAlreadyThere) {
  AudioClips::Clear();
  // A clip the game (or a test) put in place first is not replaced.
  const float silence[] = {0.0f, 0.0f};
  // Two samples is far shorter than a rendered recipe, so the count checked below tells this clip
  // from a synthesised "hit".
  AudioClips::Add(Engine::AudioClip::FromSamples("hit", silence, AudioClips::SampleRate));
  RegisterSounds();
  for (const char* name : {"jetpack_hum", "drill_hit", "tile_break", "pickup", "drop", "deliver", "shot", "hit",
                           "explosion", "ui_click", "panel_open", "panel_close", "upgrade", "music_loop"})
    EXPECT_TRUE(AudioClips::Has(name)) << name;
  EXPECT_EQ(AudioClips::Get("hit")->SampleCount(), 2u);
  const auto hum = AudioClips::Get("jetpack_hum");
  EXPECT_EQ(hum->Samples().size(), hum->SampleCount()) << "a run with sound synthesises its clips";
  RegisterSounds();
  EXPECT_EQ(AudioClips::Get("jetpack_hum"), hum) << "a second call synthesises nothing again";
  AudioClips::Clear();
}

// A headless run knows every clip's length, and only its length.
TEST(SoundBankTest, HeadlessRunsRegisterSilentClipsOfTheSameLength) {
  AudioClips::Clear();
  Engine::Application::SetHeadless(true);
  RegisterSounds();
  // The flag is static, so it is put back before the checks; left on, later tests would register
  // clips without samples.
  Engine::Application::SetHeadless(false);
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    const auto clip = AudioClips::Get(recipe.Name);
    EXPECT_EQ(clip->SampleCount(), recipe.SampleCount(AudioClips::SampleRate)) << recipe.Name;
    EXPECT_TRUE(clip->Samples().empty()) << recipe.Name;
  }
  AudioClips::Clear();
}

TEST(SoundBankTest, SynthesisedSoundsAreAudibleFiniteAndUnclipped) {
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    std::string name(recipe.Name);
    std::vector<float> s = recipe.Render(AudioClips::SampleRate);
    // A fatal check, because front(), back() and the division by the size below need a filled
    // vector.
    ASSERT_GT(s.size(), 1000u) << name;
    EXPECT_EQ(s.size(), recipe.SampleCount(AudioClips::SampleRate)) << name << " is not as long as it says";
    double sum = 0.0;
    bool finite = true, inRange = true;
    for (float x : s) {
      finite = finite && std::isfinite(x);
      inRange = inRange && std::abs(x) < 1.0f;
      sum += double(x) * x;
    }
    EXPECT_TRUE(finite) << name;
    EXPECT_TRUE(inRange) << name;
    // Root mean square over the whole clip, so one loud peak in a long silence does not pass.
    EXPECT_GT(std::sqrt(sum / s.size()), 0.03) << name << " is nearly silent";
    if (!recipe.Loops) {
      // One-shots start and end at rest, or they would click.
      EXPECT_LT(std::abs(s.front()), 0.01f) << name;
      EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    }
  }
}

TEST(SoundBankTest, LoopsJoinWithoutAClick) {
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    if (!recipe.Loops) continue;
    std::string name(recipe.Name);
    std::vector<float> s = recipe.Render(AudioClips::SampleRate);
    double meanStep = 0.0;
    // Starts at 1 because each step looks back one sample; n samples give n - 1 steps.
    for (size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    meanStep /= static_cast<double>(s.size() - 1);
    // Across the seam the wave moves no more than it typically does from one sample to the next.
    EXPECT_LE(std::abs(s.front() - s.back()), 3.0 * meanStep) << name;
  }
}
