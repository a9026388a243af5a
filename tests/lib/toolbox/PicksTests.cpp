/*
 * Tests random picks from lists, dictionaries and loot tables, along with the ranges, progression
 * curve and small list edits kept beside them. Weighted picks are judged by counting thousands of
 * draws against the share each weight should get, from seeded generators so that runs repeat. The
 * edge cases follow common rules: a zero weight is not drawn while another is positive, all-zero
 * weights give the first entry, and an empty list or dictionary throws, whereas a loot table with
 * nothing to draw returns null.
 */
#include "engine/core/Random.h"
#include "lib/toolbox/DictionaryExtensions.h"
#include "lib/toolbox/IncrementalProgressionData.h"
#include "lib/toolbox/ListExtensions.h"
#include "lib/toolbox/LootTableData.h"
#include "lib/toolbox/MinMax.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Kiv::Toolbox;
using Kiv::Data::IncrementalProgressionData;

namespace {
struct Kind {
  std::string name;
};
using Table = Kiv::Data::LootTableData<Kind>;

// Tables refer to loot types by pointer, so these two are told apart by address and must outlive
// the tables.
const Kind g_stone{"stone"};
const Kind g_gold{"gold"};

// How often each loot type came out of n draws (nullptr counts nothing dropped).
std::map<const Kind*, int> Histogram(const Table& table, bool guaranteed, int n) {
  std::map<const Kind*, int> counts;
  for (int i = 0; i < n; ++i) {
    const auto* drop = Table::Drop(table, guaranteed);
    // Separates two cases: an entry that was drawn but has no loot type counts under nullptr,
    // while no entry at all counts under the map's own address, which no Kind can share.
    ++counts[drop ? drop->lootType : reinterpret_cast<const Kind*>(&counts)];
  }
  return counts;
}
} // namespace

TEST(IncrementalProgression, BaseTimesCoeffToThePower) {
  IncrementalProgressionData curve{10.0f, 1.5f};
  EXPECT_FLOAT_EQ(curve.GetValue(0), 10.0f);
  // 10 x 1.5 x 1.5 = 22.5; a power of 0 leaves the base as it is.
  EXPECT_FLOAT_EQ(curve.GetValue(2), 22.5f);
  EXPECT_FLOAT_EQ((IncrementalProgressionData{7.0f, 1.0f}.GetValue(13)), 7.0f);
}

TEST(LootTable, DrawsEachEntryByItsWeightOnly) {
  Engine::Random::Seed(7);
  Table table{{{0, {&g_stone, 1}}, {5, {&g_gold, 2}}}};
  auto counts = Histogram(table, false, 500);
  EXPECT_EQ(counts[&g_stone], 0); // a zero weight never drops
  EXPECT_EQ(counts[&g_gold], 500);

  Table weighted{{{1, {&g_stone, 1}}, {3, {&g_gold, 1}}}};
  counts = Histogram(weighted, false, 4000);
  // Weight 1 of 4 should give 1000 of 4000 draws. The standard deviation is about 27, so a margin
  // of 120 is over four times that.
  EXPECT_NEAR(counts[&g_stone], 1000, 120);
  EXPECT_NEAR(counts[&g_gold], 3000, 120);
}

TEST(LootTable, GuaranteedLeavesOutEntriesThatDropNothing) {
  Engine::Random::Seed(3);
  Table table{{{100, {nullptr, 1}}, {1, {&g_gold, 4}}}};
  auto loose = Histogram(table, false, 200);
  // The empty entry has weight 100 of 101, so about 198 of the 200 draws should land on it.
  EXPECT_GT(loose[nullptr], 150); // drawn, and nothing drops
  // With the null entry left out, gold is the one candidate and wins every draw despite its weight
  // of 1.
  EXPECT_EQ(Histogram(table, true, 200)[&g_gold], 200);
  EXPECT_EQ(Table::Drop(table, true)->quantity, 4);

  Table empty{{{3, {nullptr, 1}}}};
  // Leaving out the null entry empties the choice, so there is no entry to return; a table without
  // entries gives the same result.
  EXPECT_EQ(Table::Drop(empty, true), nullptr);
  EXPECT_EQ(Table::Drop(Table{}, false), nullptr);
  Table zeros{{{0, {&g_stone, 1}}, {0, {&g_gold, 1}}}};
  EXPECT_EQ(Table::Drop(zeros, false)->lootType, &g_stone);
}

TEST(MinMax, DrawsInTheRangeAndClamps) {
  std::set<int> exclusive, inclusive;
  for (int i = 0; i < 300; ++i) {
    exclusive.insert(MinMaxInt{2, 4, false}.GetValue());
    // The conversion to int makes a draw of its own, here with the upper bound included.
    inclusive.insert(static_cast<int>(MinMaxInt{2, 4, true}));
  }
  EXPECT_EQ(exclusive, (std::set<int>{2, 3}));
  EXPECT_EQ(inclusive, (std::set<int>{2, 3, 4}));
  EXPECT_EQ((MinMaxInt{2, 4}.Clamp(9)), 4);
  EXPECT_EQ((MinMaxInt{2, 4}.Clamp(-1)), 2);
  float f = MinMaxFloat{1.0f, 1.5f}.GetValue();
  EXPECT_TRUE(f >= 1.0f && f <= 1.5f);
  EXPECT_EQ((MinMaxFloat{1.0f, 1.5f}.Clamp(0.2f)), 1.0f);
}

TEST(DictionaryPicks, WeightedPickFollowsTheWeightsInEnumerationOrder) {
  RandomSource random(11);
  std::vector<std::pair<char, int>> directions{{'u', 1}, {'d', 1}, {'l', 2}, {'r', 0}};
  std::map<char, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[GetWeightedRandomKey(directions, &random)];
  EXPECT_NEAR(counts['u'], 1000, 120);
  // Weight 2 of a total of 4 is half of 4000 draws.
  EXPECT_NEAR(counts['l'], 2000, 150);
  EXPECT_EQ(counts['r'], 0);

  std::map<std::string, double> allZero{{"b", 0.0}, {"a", 0.0}};
  // A map enumerates by key, so "a" is the first entry although "b" was written first.
  EXPECT_EQ(GetWeightedRandomElement(allZero).first, "a");
  EXPECT_THROW(GetWeightedRandomElement(std::map<int, float>{}), std::out_of_range);
}

TEST(DictionaryPicks, UniformPicksLookupsAndAdding) {
  std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
  std::set<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.insert(GetRandomKey(dict));
  EXPECT_EQ(keys.size(), 2u);
  const auto& entry = GetRandomElement(dict);
  EXPECT_EQ(dict.at(entry.first), entry.second);
  int value = GetRandomValue(dict);
  EXPECT_TRUE(value == 1 || value == 2);
  EXPECT_EQ(GetValueOrDefault(dict, std::string("b")), 2);
  // A missing key yields the value type's default, 0 for int, and does not throw.
  EXPECT_EQ(GetValueOrDefault(dict, std::string("zz")), 0);

  std::vector<std::pair<int, std::string>> ordered{{1, "x"}};
  // A vector of pairs works as a dictionary too and keeps its insertion order; keys are looked up
  // by value.
  EXPECT_EQ(GetValueOrDefault(ordered, 1), "x");
  AddRange(ordered, std::vector<std::pair<int, std::string>>{{2, "y"}});
  EXPECT_THROW(AddRange(ordered, std::vector<std::pair<int, std::string>>{{1, "again"}}), std::invalid_argument);
  EXPECT_THROW(AddRange(dict, std::map<std::string, int>{{"a", 5}}), std::invalid_argument);
  // Still the two entries from before: the refused key 1 added nothing.
  EXPECT_EQ(ordered.size(), 2u);
}

TEST(ListPicks, WeightedPickAndPop) {
  RandomSource random(5);
  std::vector<int> values{1, 0, 3};
  auto weight = [](int v) { return static_cast<float>(v); };
  std::map<int, int> counts;
  // Each value is its own weight, so 1, 0 and 3 should take a quarter, none and three quarters of
  // the draws.
  for (int i = 0; i < 4000; ++i) ++counts[GetWeightedRandomElement(values, weight, &random)];
  EXPECT_NEAR(counts[1], 1000, 120);
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(counts[3], 3000, 120);

  std::vector<int> zeros{0, 0};
  // Compares addresses because both elements are equal: the pick is a reference into the list, to
  // its first element.
  EXPECT_EQ(&GetWeightedRandomElement(zeros, weight), &zeros[0]);
  std::vector<int> pool{4, 0};
  // The other element has weight 0, so 4 is certain to be picked, and it is removed from the list.
  EXPECT_EQ(PopWeightedRandomElement(pool, weight), 4);
  EXPECT_EQ(pool, std::vector<int>{0});
  std::vector<int> none;
  EXPECT_THROW(GetWeightedRandomElement(none, weight), std::out_of_range);
  EXPECT_THROW(PopRandomElement(none), std::out_of_range);
}

TEST(ListPicks, UniformPicksAndSmallEdits) {
  std::vector<int> list{7, 8, 9};
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(GetRandomElement(list));
  // Missing one of three values in 100 draws has a chance of about 1 in 10^17, so this holds
  // without a fixed seed.
  EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
  int popped = PopRandomElement(list);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(std::ranges::count(list, popped), 0);

  std::vector<int> unique{1};
  EXPECT_FALSE(AddUnique(unique, 1));
  EXPECT_TRUE(AddUnique(unique, 2));
  std::vector<const Kind*> kinds;
  EXPECT_FALSE(AddIfNotNull(kinds, static_cast<const Kind*>(nullptr)));
  EXPECT_TRUE(AddUniqueIfNotNull(kinds, &g_gold));
  // Refused as a duplicate, not as a null: the same pointer went in on the line before.
  EXPECT_FALSE(AddUniqueIfNotNull(kinds, &g_gold));

  std::vector<char> letters{'a', 'b', 'c'};
  SwapElements(letters, 'a', 'c');
  EXPECT_EQ(letters, (std::vector<char>{'c', 'b', 'a'}));
  // Swapping by value needs both values in the list, and 'z' is not there.
  EXPECT_THROW(SwapElements(letters, 'a', 'z'), std::out_of_range);
  // Index 3 is one past the end of three letters.
  EXPECT_THROW(SwapElementsAt(letters, 0, 3), std::out_of_range);
}
