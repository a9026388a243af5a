#pragma once
#include "lib/toolbox/ExtensionRandom.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Picks over dictionaries: any range of key-value pairs, in its enumeration order. Small
// weight tables are best kept as a std::vector<std::pair<K, W>>, an insertion-ordered map
// that picks without allocating. Each pick uses the caller's generator, or the gameplay stream.
namespace Kiv::Toolbox {

template <typename D>
concept PairRange = std::ranges::forward_range<D> && requires(std::ranges::range_reference_t<D> entry) {
  entry.first;
  entry.second;
};

template <typename D>
concept WeightedPairRange =
    PairRange<D> && std::is_arithmetic_v<std::remove_cvref_t<decltype(std::ranges::begin(std::declval<D&>())->second)>>;

namespace Detail {
template <typename D> void ThrowIfEmpty(const D& dict) {
  if (std::ranges::empty(dict)) throw std::out_of_range("Cannot pick from an empty dictionary");
}

template <typename D> decltype(auto) RandomEntry(const D& dict, RandomSource* random) {
  ThrowIfEmpty(dict);
  const auto index = SourceOr(random).Below(static_cast<uint64_t>(std::ranges::distance(dict)));
  return *std::ranges::next(std::ranges::begin(dict), static_cast<std::ptrdiff_t>(index));
}
} // namespace Detail

// A pair with probability proportional to its weight. A total of zero gives the first pair.
template <WeightedPairRange D> decltype(auto) GetWeightedRandomElement(const D& dict, RandomSource* random = nullptr) {
  Detail::ThrowIfEmpty(dict);
  using Weight = std::remove_cvref_t<decltype(std::ranges::begin(dict)->second)>;
  Weight total{};
  for (const auto& entry : dict) total += entry.second;
  double r = Detail::SourceOr(random).NextDouble() * static_cast<double>(total);
  auto last = std::ranges::begin(dict);
  for (auto it = last; it != std::ranges::end(dict); ++it) {
    last = it;
    if (r <= static_cast<double>(it->second)) return *it;
    r -= static_cast<double>(it->second);
  }
  return *last;
}

template <WeightedPairRange D> const auto& GetWeightedRandomKey(const D& dict, RandomSource* random = nullptr) {
  return GetWeightedRandomElement(dict, random).first;
}

// The pair at a uniform position. Random-access ranges (vectors of pairs) are served by the
// list form, with the same result.
template <PairRange D>
requires(!std::ranges::random_access_range<D>) decltype(auto)
    GetRandomElement(const D& dict, RandomSource* random = nullptr) {
  return Detail::RandomEntry(dict, random);
}

template <PairRange D> const auto& GetRandomKey(const D& dict, RandomSource* random = nullptr) {
  return Detail::RandomEntry(dict, random).first;
}

template <PairRange D> const auto& GetRandomValue(const D& dict, RandomSource* random = nullptr) {
  return Detail::RandomEntry(dict, random).second;
}

// The value under key, or a default-made value when absent.
template <PairRange D, typename K> auto GetValueOrDefault(const D& dict, const K& key) {
  using Value = std::remove_cvref_t<decltype(std::ranges::begin(dict)->second)>;
  if constexpr (requires { dict.find(key); }) {
    auto it = dict.find(key);
    return it == dict.end() ? Value{} : it->second;
  } else {
    auto it = std::ranges::find_if(dict, [&](const auto& entry) { return entry.first == key; });
    return it == std::ranges::end(dict) ? Value{} : it->second;
  }
}

// Adds each pair in order; a key already present throws std::invalid_argument (the pairs
// before it stay added).
template <PairRange D, std::ranges::input_range Pairs> void AddRange(D& dict, const Pairs& pairs) {
  // Named members rather than a structured binding: clang 14 cannot capture bindings.
  for (const auto& pair : pairs) {
    const auto& key = pair.first;
    const auto& value = pair.second;
    bool added;
    if constexpr (requires { dict.try_emplace(key, value); }) {
      added = dict.try_emplace(key, value).second;
    } else {
      added = std::ranges::none_of(dict, [&](const auto& entry) { return entry.first == key; });
      if (added) dict.emplace_back(key, value);
    }
    if (!added) throw std::invalid_argument("An item with the same key has already been added");
  }
}

} // namespace Kiv::Toolbox
