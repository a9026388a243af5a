/*
 * Holds the table of the game's sounds and feeds it to the engine's clip library. Registration
 * walks the table, skips names the library already has, and calls either a recipe's length
 * function or its render function. A new sound needs an entry here and both functions declared in
 * the header.
 */
#include "content/sounds/SoundBank.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"

#include <array>
#include <string>

namespace Content {

std::span<const ClipRecipe> SoundBankRecipes() {
  // The size is written out, so it must grow with the list: a surplus entry fails to compile, but
  // a missing one leaves a recipe with an empty name and null functions. Being static, the array
  // outlives the call, which keeps the returned span valid.
  static constexpr std::array<ClipRecipe, 18> recipes{{
      {"jetpack_hum", true, &SoundBank::JetpackHumSamples, &SoundBank::JetpackHum},
      {"drill_hit", false, &SoundBank::DrillHitSamples, &SoundBank::DrillHit},
      {"tile_break", false, &SoundBank::TileBreakSamples, &SoundBank::TileBreak},
      {"pickup", false, &SoundBank::PickupSamples, &SoundBank::Pickup},
      {"drop", false, &SoundBank::DropSamples, &SoundBank::Drop},
      {"deliver", false, &SoundBank::DeliverSamples, &SoundBank::Deliver},
      {"shot", false, &SoundBank::ShotSamples, &SoundBank::Shot},
      {"hit", false, &SoundBank::HitSamples, &SoundBank::Hit},
      {"explosion", false, &SoundBank::ExplosionSamples, &SoundBank::Explosion},
      {"ui_click", false, &SoundBank::UiClickSamples, &SoundBank::UiClick},
      {"panel_open", false, &SoundBank::PanelOpenSamples, &SoundBank::PanelOpen},
      {"panel_close", false, &SoundBank::PanelCloseSamples, &SoundBank::PanelClose},
      {"upgrade", false, &SoundBank::UpgradeSamples, &SoundBank::Upgrade},
      {"music_loop", true, &SoundBank::MusicLoopSamples, &SoundBank::MusicLoop},
      {"wave_music", true, &SoundBank::WaveMusicSamples, &SoundBank::WaveMusic},
      {"wave_warning", false, &SoundBank::WaveWarningSamples, &SoundBank::WaveWarning},
      {"run_won", false, &SoundBank::RunWonSamples, &SoundBank::RunWon},
      {"run_lost", false, &SoundBank::RunLostSamples, &SoundBank::RunLost},
  }};
  return recipes;
}

void RegisterSounds() {
  using Engine::AudioClip;
  using Engine::AudioClips;
  const bool silent = Engine::Application::IsHeadless();
  for (const ClipRecipe& recipe : SoundBankRecipes()) {
    // Checked by name before anything is rendered, which makes it cheap for each maker of sound
    // data to call this function first.
    if (AudioClips::Has(recipe.Name)) continue;
    std::string name(recipe.Name);
    if (silent)
      AudioClips::Add(
          AudioClip::Silent(std::move(name), recipe.SampleCount(AudioClips::SampleRate), AudioClips::SampleRate));
    else
      AudioClips::Add(
          AudioClip::FromSamples(std::move(name), recipe.Render(AudioClips::SampleRate), AudioClips::SampleRate));
  }
}

} // namespace Content
