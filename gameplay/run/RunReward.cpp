#include "gameplay/run/RunReward.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gameplay {

int RewardAmount(float progress, int quantity) {
  const double share = static_cast<double>(progress) * quantity;
  if (!(share > 0.0)) return 0;
  // A float progress is off by about 1e-7 of itself: a millionth of the share (at most a
  // thousandth of a unit) covers that and never swallows a real part of a unit.
  const double noise = std::min(1e-3, 1e-6 * std::max(1.0, share));
  const double amount = std::max(1.0, std::ceil(share - noise));
  return static_cast<int>(std::min(amount, static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace Gameplay
