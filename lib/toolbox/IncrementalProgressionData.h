#pragma once
#include <cmath>

namespace Kiv::Data {

// An exponential curve designers use for prices, bonuses and wave sizes:
// GetValue(k) = BaseValue * Coeff^k.
struct IncrementalProgressionData {
  float BaseValue = 0.0f;
  float Coeff = 1.0f;

  float GetValue(float factor) const { return BaseValue * std::pow(Coeff, factor); }
};

} // namespace Kiv::Data
