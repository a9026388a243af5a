#include "gameplay/cave/IntVec2.h"

#include <cmath>
#include <fmt/format.h>
#include <ostream>

namespace Gameplay {

float IntVec2::Distance(IntVec2 a, IntVec2 b) {
  // Differences in 64 bits: far-apart cells must not overflow before squaring.
  const auto dx = static_cast<float>(static_cast<int64_t>(a.x) - b.x);
  const auto dy = static_cast<float>(static_cast<int64_t>(a.y) - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

IntVec2 IntVec2::ToIntVec2(const glm::vec3& position) {
  // nearbyint rounds halves to even under the default rounding mode.
  return {static_cast<int32_t>(std::nearbyint(position.x)), static_cast<int32_t>(std::nearbyint(position.y))};
}

std::string IntVec2::ToString() const { return fmt::format("({}, {})", x, y); }

std::ostream& operator<<(std::ostream& os, IntVec2 v) { return os << v.ToString(); }

} // namespace Gameplay
