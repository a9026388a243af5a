#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one global generator. Unseeded it starts from the system's entropy, so every run
// differs; the runner's --seed seeds it for reproducible tests and bug reports.
class Random {
public:
  static void Seed(uint64_t seed);
  // Integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1].
  static float Value();
  static std::mt19937_64& Generator();
};

} // namespace Engine
