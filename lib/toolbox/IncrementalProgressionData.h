#pragma once
#include <cmath>

namespace Kiv::Data {

// An exponential curve designers use for prices, bonuses and wave sizes:
// GetValue(k) = BaseValue * Coeff^k.
struct IncrementalProgressionData {
  float BaseValue = 0.0f;
  float Coeff = 1.0f;

  // A zero BaseValue is zero everywhere, even where Coeff^k overflows to infinity.
  float GetValue(float factor) const { return BaseValue == 0.0f ? 0.0f : BaseValue * std::pow(Coeff, factor); }
};

} // namespace Kiv::Data
