#pragma once
#include "lib/toolbox/ExtensionRandom.h"
#include "lib/toolbox/ListPool.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

// Picks and small edits over lists (std::vector and the pooled lists). Each pick uses the
// caller's generator, or the gameplay stream.
namespace Kiv::Toolbox {

namespace Detail {
template <typename L> void ThrowIfEmptyList(const L& list) {
  if (std::ranges::empty(list)) throw std::out_of_range("Cannot pick from an empty list");
}

// Index chosen with probability proportional to weightFunc(element); the last one when the
// walk runs past the end.
template <typename L, typename F> size_t WeightedIndex(const L& list, F&& weightFunc, RandomSource* random) {
  ThrowIfEmptyList(list);
  auto weights = ListPool::Get<float>();
  float sum = 0.0f;
  for (const auto& element : list) {
    weights->push_back(static_cast<float>(weightFunc(element)));
    sum += weights->back();
  }
  double r = SourceOr(random).NextDouble() * sum;
  const size_t last = weights->size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (r <= (*weights)[i]) return i;
    r -= (*weights)[i];
  }
  return last;
}

template <typename L> size_t RandomIndex(const L& list, RandomSource* random) {
  ThrowIfEmptyList(list);
  return static_cast<size_t>(SourceOr(random).Below(std::ranges::size(list)));
}

template <typename L> auto TakeAt(L& list, size_t index) {
  auto element = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return element;
}
} // namespace Detail

template <std::ranges::random_access_range L, typename F>
requires std::invocable<F&, std::ranges::range_reference_t<L>>
decltype(auto) GetWeightedRandomElement(L& list, F&& weightFunc, RandomSource* random = nullptr) {
  return list[Detail::WeightedIndex(list, weightFunc, random)];
}

// The same choice, removed from the list.
template <typename L, typename F>
requires std::invocable<F&, std::ranges::range_reference_t<L>>
auto PopWeightedRandomElement(L& list, F&& weightFunc, RandomSource* random = nullptr) {
  return Detail::TakeAt(list, Detail::WeightedIndex(list, weightFunc, random));
}

template <std::ranges::random_access_range L> decltype(auto) GetRandomElement(L& list, RandomSource* random = nullptr) {
  return list[Detail::RandomIndex(list, random)];
}

template <typename L> auto PopRandomElement(L& list, RandomSource* random = nullptr) {
  return Detail::TakeAt(list, Detail::RandomIndex(list, random));
}

// Adds when not already present; true when added.
template <typename L, typename T> bool AddUnique(L& list, const T& element) {
  if (std::ranges::find(list, element) != std::ranges::end(list)) return false;
  list.push_back(element);
  return true;
}

template <typename L, typename T> bool AddIfNotNull(L& list, const T& element) {
  if (element == nullptr) return false;
  list.push_back(element);
  return true;
}

template <typename L, typename T> bool AddUniqueIfNotNull(L& list, const T& element) {
  return element != nullptr && AddUnique(list, element);
}

// Swaps two positions; std::out_of_range when an index is outside [0, size).
template <typename L> void SwapElementsAt(L& list, size_t i, size_t j) {
  if (i >= std::ranges::size(list) || j >= std::ranges::size(list)) throw std::out_of_range("Swap index out of range");
  using std::swap;
  swap(list[i], list[j]);
}

// Swaps the first occurrences of a and b; std::out_of_range when either is missing.
template <typename L, typename T> void SwapElements(L& list, const T& a, const T& b) {
  auto indexOf = [&list](const T& element) {
    return static_cast<size_t>(std::ranges::distance(std::ranges::begin(list), std::ranges::find(list, element)));
  };
  SwapElementsAt(list, indexOf(a), indexOf(b));
}

} // namespace Kiv::Toolbox
