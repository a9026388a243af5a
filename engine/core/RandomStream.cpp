#include "engine/core/RandomStream.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr uint64_t Golden = 0x9E3779B97F4A7C15ull;

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

uint64_t SplitMix64(uint64_t x) {
  x += Golden;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

void RandomStream::Seed(uint64_t seed) {
  // Successive SplitMix64 outputs never leave the state all zero.
  for (uint64_t& word : _state) {
    word = SplitMix64(seed);
    seed += Golden;
  }
}

uint64_t RandomStream::Next() {
  const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
  const uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 45);
  return result;
}

uint64_t RandomStream::Below(uint64_t n) {
  if (n == 0) return 0;
  if (n < (1ull << 32)) {
    uint64_t product = (Next() >> 32) * n;
    if (static_cast<uint32_t>(product) < n) {
      const uint32_t n32 = static_cast<uint32_t>(n);
      const uint32_t threshold = static_cast<uint32_t>(-n32) % n32;
      while (static_cast<uint32_t>(product) < threshold) product = (Next() >> 32) * n;
    }
    return product >> 32;
  }
  // 2^64 mod n: draws below it would favour the low remainders.
  const uint64_t threshold = (0 - n) % n;
  for (;;)
    if (const uint64_t r = Next(); r >= threshold) return r % n;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float RandomStream::Range(float min, float max) {
  if (!(max > min)) return min;
  constexpr uint64_t Steps = 1ull << 24;
  const float k = static_cast<float>(Below(Steps + 1));
  // Rounding in the sum may step past max by an ulp; the range is closed, so clamp it.
  return std::min(max, min + (max - min) * (k / static_cast<float>(Steps)));
}

} // namespace Engine
