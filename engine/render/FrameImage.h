#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

/// Pixels read back from the last rendered frame, RGBA, rows from the bottom of the screen up
/// (screen-point order).
struct FrameImage {
  int Width = 0;             ///< pixels
  int Height = 0;            ///< pixels
  std::vector<uint8_t> Rgba; ///< 4 bytes a pixel, bottom row first

  /// The pixel at a screen point (pixels from the bottom-left); not bounds-checked.
  glm::u8vec4 At(int x, int y) const {
    const size_t i = (size_t(y) * size_t(Width) + size_t(x)) * 4;
    return {Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]};
  }
};

} // namespace Engine
