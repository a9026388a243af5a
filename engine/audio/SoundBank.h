#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// How one clip of the built-in library is made. Render returns mono samples in [-1, 1] at
// the given rate; looping clips end exactly where they begin.
struct ClipRecipe {
  std::string_view Name;
  bool Loops;
  std::vector<float> (*Render)(int sampleRate);
};

// The sounds every build carries, synthesised at start-up: no binary assets.
std::span<const ClipRecipe> SoundBankRecipes();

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

} // namespace Engine
