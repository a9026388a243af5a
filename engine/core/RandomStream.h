#pragma once
#include <cstdint>

namespace Engine {

/// A pseudo-random sequence that a seed reproduces on every compiler and standard library.
/// Seeding expands the 64-bit seed into the state with SplitMix64; draws come from
/// xoshiro256** (Blackman and Vigna). Ranges are mapped by our own code, never by a std
/// distribution, whose output differs between standard libraries:
/// - an integer below n: Lemire's multiply-and-reject on the top 32 bits for n < 2^32,
///   plain rejection and a remainder above that; both unbiased;
/// - a float in [min, max]: k drawn below 2^24 + 1, then min + (max - min) * k / 2^24;
/// - a double in [0, 1): the top 53 bits / 2^53.
class RandomStream {
public:
  /// A stream seeded with seed.
  explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

  /// Restarts the sequence that seed gives.
  void Seed(uint64_t seed);
  /// 64 uniform bits.
  uint64_t Next();
  /// Uniform in [0, n); 0 when n is 0.
  uint64_t Below(uint64_t n);
  /// Integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Float in [min, max], both ends included; min when max <= min.
  float Range(float min, float max);
  /// Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  /// Double in [0, 1).
  double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
  uint64_t _state[4];
};

/// One SplitMix64 step's output for x: a fast 64-bit mix, also used to derive stream seeds.
uint64_t SplitMix64(uint64_t x);

} // namespace Engine
