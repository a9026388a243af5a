#pragma once
#include <cstddef>
#include <random>

namespace Kiv::Toolbox {

// The generator the collection picks draw from when the caller passes none. Callers that need
// a reproducible sequence pass their own.
using RandomSource = std::mt19937_64;

namespace Detail {
// Shared, unseeded generators: one for the dictionary picks, one for the list picks.
RandomSource& DictionaryRandom();
RandomSource& ListRandom();

// Uniform in [0, 1).
inline double NextDouble(RandomSource& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }
// Uniform in [0, n); n > 0.
inline size_t NextIndex(RandomSource& random, size_t n) {
  return std::uniform_int_distribution<size_t>(0, n - 1)(random);
}
} // namespace Detail

} // namespace Kiv::Toolbox
