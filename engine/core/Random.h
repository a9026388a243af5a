#pragma once
#include "engine/core/RandomStream.h"

#include <cstdint>

namespace Engine {

/// The game's named random streams. Each draws apart from the others, so more sparks, another
/// sound or a different bot move never changes a cave, a wave or a loot drop. Unseeded, every
/// stream starts from the system's entropy and every run differs; the runner's --seed seeds
/// them all from one number, each stream from that number and its own name.
class Random {
public:
  /// Every stream from seed: stream seed = SplitMix64(seed xor FNV-1a-64(stream name)).
  static void Seed(uint64_t seed);
  /// Every stream from fresh system entropy.
  static void SeedFromEntropy();

  /// Visuals and sounds: tile and deposit looks, particles, shakes, clip and pitch choices.
  static RandomStream& Looks();
  /// Draws that change play: loot, waves, enemy picks, pick-up bursts.
  static RandomStream& Gameplay();
  /// The autoplay bot's choices.
  static RandomStream& Bot();
  /// The seed of the next cave: the run set-up puts it in the generation info, and the cave
  /// generator draws from a stream of its own made from it. Nothing else draws these seeds, so
  /// one --seed gives the same sequence of caves whatever else the game draws.
  static uint64_t NextCaveSeed();
};

} // namespace Engine
