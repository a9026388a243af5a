/*
 * Pins down the random numbers the engine draws: fixed sequences for given seeds, the bounds of
 * each range call, and the independence of the named streams. RandomStream is tested by itself
 * first, then the global streams that Random::Seed sets together.
 */
#include "engine/core/Random.h"
#include "engine/core/RandomStream.h"

#include <array>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {
// Takes the stream by reference, so the caller's stream moves on by count draws.
std::vector<uint64_t> Draws(RandomStream& stream, int count) {
  std::vector<uint64_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(stream.Next());
  return draws;
}
} // namespace

// A seed names a cave in bug reports and golden tests, so these numbers must come out on every
// compiler and standard library.
TEST(RandomStreamTest, ASeedGivesTheSameNumbersEverywhere) {
  EXPECT_EQ(SplitMix64(0), 0xE220A8397B1DCDAFull) << "the published SplitMix64 sequence";
  RandomStream zero(0);
  EXPECT_EQ(Draws(zero, 3),
            (std::vector<uint64_t>{0x99EC5F36CB75F2B4ull, 0xBF6E1F784956452Aull, 0x1A5F849D4933E6E0ull}));

  // The expectations share one stream and depend on their order: adding, removing or moving a draw
  // changes every number after it.
  RandomStream stream(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(stream.Range(-10, 10));
  EXPECT_EQ(ints, (std::vector<int>{-9, -3, 3, 8, 9, 5}));
  EXPECT_FLOAT_EQ(stream.Range(1.0f, 2.0f), 1.71925855f);
  EXPECT_FLOAT_EQ(stream.Range(1.0f, 2.0f), 1.85000849f);
  // A bound above 32 bits, so the result needs the wide part of a draw.
  EXPECT_EQ(stream.Below(1ull << 40), 491481687166ull);
  EXPECT_EQ(stream.Below(1000), 583u);
}

TEST(RandomStreamTest, RangesHonourTheirBounds) {
  RandomStream stream(7);
  // An empty or reversed range returns its first argument, and Below(0) returns 0 like Below(1).
  EXPECT_EQ(stream.Range(5, 5), 5);
  EXPECT_EQ(stream.Range(5, 2), 5);
  EXPECT_EQ(stream.Range(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(stream.Range(3.0f, 1.0f), 3.0f);
  EXPECT_EQ(stream.Below(0), 0u);
  EXPECT_EQ(stream.Below(1), 0u);
  std::array<int, 3> counts{};
  for (int i = 0; i < 30000; ++i) {
    const int v = stream.Range(0, 3);
    ASSERT_GE(v, 0);
    // The upper bound is excluded for integers, while the float check below allows it.
    ASSERT_LT(v, 3);
    ++counts[static_cast<size_t>(v)];
    const float f = stream.Range(-0.5f, 0.075f);
    ASSERT_GE(f, -0.5f);
    ASSERT_LE(f, 0.075f);
    // The widest spans neither overflow nor leave their range.
    const int wide = stream.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
    ASSERT_LT(stream.Below(3ull << 62), 3ull << 62);
  }
  // 30000 draws over three values should give about 10000 each. The standard deviation is about
  // 82, so 400 is wide, and the fixed seed makes the result repeatable.
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
}

TEST(RandomStreamsTest, SeedReproducesEachStreamAndStreamsDrawApart) {
  Random::Seed(9);
  const uint64_t cave = Random::NextCaveSeed();
  const uint64_t looks = Random::Looks().Next();
  const uint64_t gameplay = Random::Gameplay().Next();
  const uint64_t bot = Random::Bot().Next();
  EXPECT_NE(looks, gameplay);
  EXPECT_NE(gameplay, bot);
  EXPECT_NE(cave, looks);

  // Draws from one stream leave the others where they were.
  Random::Seed(9);
  // Different numbers of draws from two streams; with a shared state, the gameplay and cave values
  // below would shift.
  for (int i = 0; i < 100; ++i) Random::Looks().Next();
  for (int i = 0; i < 5; ++i) Random::Bot().Next();
  EXPECT_EQ(Random::Gameplay().Next(), gameplay);
  EXPECT_EQ(Random::NextCaveSeed(), cave);

  Random::Seed(10);
  EXPECT_NE(Random::NextCaveSeed(), cave);
  Random::SeedFromEntropy();
  // Compared with the value from seed 9; a match by chance is about 1 in 2^64.
  EXPECT_NE(Random::Gameplay().Next(), gameplay);
}
