#include "content/sounds/SoundBank.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"

#include <array>
#include <string>

namespace Content {

std::span<const ClipRecipe> SoundBankRecipes() {
  static constexpr std::array<ClipRecipe, 11> recipes{{
      {"jetpack_hum", true, &SoundBank::JetpackHum},
      {"drill_hit", false, &SoundBank::DrillHit},
      {"tile_break", false, &SoundBank::TileBreak},
      {"pickup", false, &SoundBank::Pickup},
      {"drop", false, &SoundBank::Drop},
      {"deliver", false, &SoundBank::Deliver},
      {"shot", false, &SoundBank::Shot},
      {"hit", false, &SoundBank::Hit},
      {"explosion", false, &SoundBank::Explosion},
      {"ui_click", false, &SoundBank::UiClick},
      {"music_loop", true, &SoundBank::MusicLoop},
  }};
  return recipes;
}

void RegisterSounds() {
  using Engine::AudioClips;
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    if (AudioClips::Has(recipe.Name)) continue;
    std::vector<float> samples = recipe.Render(AudioClips::SampleRate);
    AudioClips::Add(Engine::AudioClip::FromSamples(std::string(recipe.Name), samples, AudioClips::SampleRate));
  }
}

} // namespace Content
