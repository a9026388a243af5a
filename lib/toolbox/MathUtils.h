#pragma once
#include <cmath>

namespace Kiv::Toolbox {

class MathUtils {
public:
  // Floating-point modulo with the sign of m: Mod(-1, 5) is 4.
  static float Mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }
};

} // namespace Kiv::Toolbox
