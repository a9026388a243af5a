/*
 * Converts painted float pixels to RGBA bytes, clamping each channel to 0..1 and rounding to
 * nearest, so 0.5 becomes 128.
 */
#include "engine/ui/IconPainter.h"

#include <cmath>

namespace Engine {

std::vector<uint8_t> IconPainter::Bytes() const {
  std::vector<uint8_t> out;
  out.reserve(_pixels.size() * 4);
  for (const Color& c : _pixels)
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f)));
  return out;
}

} // namespace Engine
