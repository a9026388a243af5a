#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace Content {

// How one of the game's sounds is made. Render returns mono samples in [-1, 1] at the given
// rate; looping clips end exactly where they begin.
struct ClipRecipe {
  std::string_view Name;
  bool Loops;
  std::vector<float> (*Render)(int sampleRate);
};

// The game's sounds, synthesised at start-up: no binary assets. "jetpack_hum" and
// "music_loop" loop; "drill_hit", "tile_break", "pickup", "drop", "deliver", "shot", "hit",
// "explosion" and "ui_click" are one-shots.
std::span<const ClipRecipe> SoundBankRecipes();

// Synthesises every sound the engine's clip library does not hold yet and adds it there:
// the first call does the work, later ones find the clips in place.
void RegisterSounds();

namespace SoundBank {
std::vector<float> JetpackHum(int rate);
std::vector<float> DrillHit(int rate);
std::vector<float> TileBreak(int rate);
std::vector<float> Pickup(int rate);
std::vector<float> Drop(int rate);
std::vector<float> Deliver(int rate);
std::vector<float> Shot(int rate);
std::vector<float> Hit(int rate);
std::vector<float> Explosion(int rate);
std::vector<float> UiClick(int rate);
std::vector<float> MusicLoop(int rate);
} // namespace SoundBank

} // namespace Content
