/*
 * Checks that the expected built-in names exist in AudioClips and that the samples each SoundBank
 * recipe renders are usable. The sample tests call the recipes directly, so they need no loaded
 * clips.
 */
#include "engine/audio/AudioClips.h"
#include "engine/audio/SoundBank.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;

TEST(ClipLibraryTest, EveryBuiltInSoundIsPresent) {
  AudioClips::Initialize();
  for (const char* name : {"jetpack_hum", "drill_hit", "tile_break", "pickup", "drop", "deliver", "shot", "hit",
                           "explosion", "ui_click", "music_loop"})
    EXPECT_TRUE(AudioClips::Has(name)) << name;
}

TEST(ClipLibraryTest, SynthesisedSoundsAreAudibleFiniteAndUnclipped) {
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    std::string name(recipe.Name);
    std::vector<float> s = recipe.Render(AudioClips::SampleRate);
    // A failed assertion ends the test here, so front() and back() below never run on an empty
    // vector.
    ASSERT_GT(s.size(), 1000u) << name;
    double sum = 0.0;
    bool finite = true, inRange = true;
    for (float x : s) {
      finite = finite && std::isfinite(x);
      inRange = inRange && std::abs(x) < 1.0f;
      sum += double(x) * x;
    }
    EXPECT_TRUE(finite) << name;
    EXPECT_TRUE(inRange) << name;
    // The root mean square measures level over the whole clip: a steady sine of amplitude 0.1
    // gives about 0.07 and passes.
    EXPECT_GT(std::sqrt(sum / s.size()), 0.03) << name << " is nearly silent";
    if (!recipe.Loops) {
      // One-shots start and end at rest, or they would click.
      EXPECT_LT(std::abs(s.front()), 0.01f) << name;
      EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    }
  }
}

TEST(ClipLibraryTest, LoopsJoinWithoutAClick) {
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    if (!recipe.Loops) continue;
    std::string name(recipe.Name);
    std::vector<float> s = recipe.Render(AudioClips::SampleRate);
    double meanStep = 0.0;
    for (size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    // n samples have n - 1 steps. A pure sine's steepest step is about 1.57 times its mean, so a
    // factor of 3 accepts a join even there.
    meanStep /= static_cast<double>(s.size() - 1);
    // Across the seam the wave moves no more than it typically does from one sample to the next.
    EXPECT_LE(std::abs(s.front() - s.back()), 3.0 * meanStep) << name;
  }
}
