/*
 * Moves the edges of the inclusive cell rectangle in place and writes it as text.
 */
#include "gameplay/cave/IntRect.h"

#include <fmt/format.h>
#include <ostream>

namespace Gameplay {

// A rectangle wholly outside the limits ends up empty, with a maximum below its minimum.
void IntRect::Clip(const IntRect& bounds) {
  if (minX < 0) minX = 0;
  if (minY < 0) minY = 0;
  if (maxX > bounds.maxX) maxX = bounds.maxX;
  if (maxY > bounds.maxY) maxY = bounds.maxY;
}

void IntRect::Expand(int32_t n) {
  minX -= n;
  minY -= n;
  maxX += n;
  maxY += n;
}

// Both sides move, so a width of 2 contracted by 1 becomes 0, which is empty.
void IntRect::Contract(int32_t n) { Expand(-n); }

std::string IntRect::ToString() const {
  return fmt::format("(X= {}, Y={}, Width={}, Height={})", minX, minY, Width(), Height());
}

std::ostream& operator<<(std::ostream& os, const IntRect& r) { return os << r.ToString(); }

} // namespace Gameplay
