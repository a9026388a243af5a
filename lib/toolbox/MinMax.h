#pragma once
#include "engine/core/Random.h"

#include <cstdint>

namespace Kiv::Toolbox {

// A designer range of integers; draws from the gameplay stream.
struct MinMaxInt {
  int32_t Min = 0;
  int32_t Max = 0;
  bool InclusiveMax = false;

  // In [Min, Max), or [Min, Max] with InclusiveMax; Min when the range is empty.
  int32_t GetValue() const { return Engine::Random::Gameplay().Range(Min, InclusiveMax ? Max + 1 : Max); }
  int32_t Clamp(int32_t value) const { return value < Min ? Min : (value > Max ? Max : value); }
  explicit operator int32_t() const { return GetValue(); }
};

// A designer range of floats; draws in [Min, Max] from the gameplay stream.
struct MinMaxFloat {
  float Min = 0.0f;
  float Max = 0.0f;

  float GetValue() const { return Engine::Random::Gameplay().Range(Min, Max); }
  float Clamp(float value) const { return value < Min ? Min : (value > Max ? Max : value); }
  explicit operator float() const { return GetValue(); }
};

} // namespace Kiv::Toolbox
