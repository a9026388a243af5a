#pragma once
#include <optional>

namespace Kiv::Config {

// Inclusive bounds a numeric field must respect; either side may be open.
template <typename T> struct Range {
  std::optional<T> Min;
  std::optional<T> Max;

  static Range AtLeast(T min) { return {min, std::nullopt}; }
  static Range AtMost(T max) { return {std::nullopt, max}; }
  static Range Between(T min, T max) { return {min, max}; }

  bool Contains(T value) const { return (!Min || value >= *Min) && (!Max || value <= *Max); }
};

} // namespace Kiv::Config
