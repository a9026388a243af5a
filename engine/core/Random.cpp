/*
 * Keeps the four generators in one function-local static that seeds itself from system entropy on
 * first use. Both seeding calls overwrite the generators in place, so a reference handed out
 * earlier stays valid and simply continues with the new sequence.
 */
#include "engine/core/Random.h"

#include <random>
#include <string_view>

namespace Engine {
namespace {
struct Streams {
  RandomStream Cave, Looks, Gameplay, Bot;
};

uint64_t Fnv1a64(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

// Mixing a different label into the seed keeps the streams apart under one number; renaming a
// label changes that stream's sequence for every seed.
void SeedAll(Streams& streams, uint64_t seed) {
  streams.Cave.Seed(SplitMix64(seed ^ Fnv1a64("cave")));
  streams.Looks.Seed(SplitMix64(seed ^ Fnv1a64("looks")));
  streams.Gameplay.Seed(SplitMix64(seed ^ Fnv1a64("gameplay")));
  streams.Bot.Seed(SplitMix64(seed ^ Fnv1a64("bot")));
}

uint64_t Entropy() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

Streams& All() {
  static Streams streams = [] {
    Streams s;
    SeedAll(s, Entropy());
    return s;
  }();
  return streams;
}
} // namespace

void Random::Seed(uint64_t seed) { SeedAll(All(), seed); }
void Random::SeedFromEntropy() { SeedAll(All(), Entropy()); }

RandomStream& Random::Looks() { return All().Looks; }
RandomStream& Random::Gameplay() { return All().Gameplay; }
RandomStream& Random::Bot() { return All().Bot; }
uint64_t Random::NextCaveSeed() { return All().Cave.Next(); }

} // namespace Engine
