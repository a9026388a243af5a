/*
 * Pairs the name of each built-in clip with its loop flag and the function that renders it;
 * nothing is synthesised until a caller invokes Render.
 */
#include "engine/audio/SoundBank.h"

#include <array>

namespace Engine {

std::span<const ClipRecipe> SoundBankRecipes() {
  // Static, because the returned span only points at this array.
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

} // namespace Engine
