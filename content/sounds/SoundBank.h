#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace Content {

// How one of the game's sounds is made. Render returns SampleCount mono samples in [-1, 1]
// at the given rate; looping clips end exactly where they begin. SampleCount alone is cheap,
// so a run without sound knows every clip's length without making it.
struct ClipRecipe {
  std::string_view Name;
  bool Loops;
  size_t (*SampleCount)(int sampleRate);
  std::vector<float> (*Render)(int sampleRate);
};

// The game's sounds, synthesised at start-up: no binary assets. "jetpack_hum", "music_loop"
// and "wave_music" loop; "drill_hit", "tile_break", "pickup", "drop", "deliver", "shot", "hit",
// "explosion", "ui_click", "wave_warning", "panel_open", "panel_close", "upgrade", "run_won" and
// "run_lost" are one-shots.
std::span<const ClipRecipe> SoundBankRecipes();

// Adds every sound the engine's clip library does not hold yet: synthesised, or in a headless
// run (which plays nothing) as silent clips of the same length. The first call does the work,
// later ones find the clips in place.
void RegisterSounds();

namespace SoundBank {
size_t JetpackHumSamples(int rate);
std::vector<float> JetpackHum(int rate);
size_t DrillHitSamples(int rate);
std::vector<float> DrillHit(int rate);
size_t TileBreakSamples(int rate);
std::vector<float> TileBreak(int rate);
size_t PickupSamples(int rate);
std::vector<float> Pickup(int rate);
size_t DropSamples(int rate);
std::vector<float> Drop(int rate);
size_t DeliverSamples(int rate);
std::vector<float> Deliver(int rate);
size_t ShotSamples(int rate);
std::vector<float> Shot(int rate);
size_t HitSamples(int rate);
std::vector<float> Hit(int rate);
size_t ExplosionSamples(int rate);
std::vector<float> Explosion(int rate);
size_t UiClickSamples(int rate);
std::vector<float> UiClick(int rate);
size_t PanelOpenSamples(int rate);
std::vector<float> PanelOpen(int rate);
size_t PanelCloseSamples(int rate);
std::vector<float> PanelClose(int rate);
size_t UpgradeSamples(int rate);
std::vector<float> Upgrade(int rate);
size_t MusicLoopSamples(int rate);
std::vector<float> MusicLoop(int rate);
size_t WaveMusicSamples(int rate);
std::vector<float> WaveMusic(int rate);
size_t WaveWarningSamples(int rate);
std::vector<float> WaveWarning(int rate);
size_t RunWonSamples(int rate);
std::vector<float> RunWon(int rate);
size_t RunLostSamples(int rate);
std::vector<float> RunLost(int rate);
} // namespace SoundBank

} // namespace Content
