#pragma once
#include "engine/render/Color.h"

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

/// One square icon being painted from signed-distance shapes (IconShapes): straight-alpha RGBA
/// floats, each Fill composited over what is already there.
class IconPainter {
public:
  /// A transparent icon of size by size pixels.
  explicit IconPainter(int size) : _size(size), _pixels(size_t(size) * size_t(size), Color(0.0f)) {}

  /// Covers the pixels inside sdf (negative inside, in icon units: -1..1, y up) with color,
  /// anti-aliased over one pixel.
  template <typename Sdf> void Fill(const Color& color, Sdf&& sdf) {
    const float half = float(_size) * 0.5f;
    for (int y = 0; y < _size; ++y)
      for (int x = 0; x < _size; ++x) {
        const glm::vec2 p{(float(x) + 0.5f) / half - 1.0f, 1.0f - (float(y) + 0.5f) / half};
        const float coverage = std::clamp(0.5f - sdf(p) * half, 0.0f, 1.0f) * color.a;
        if (coverage > 0.0f) Blend(_pixels[size_t(y * _size + x)], color, coverage);
      }
  }

  /// Width and height in pixels.
  int Size() const { return _size; }
  /// RGBA bytes, rows top to bottom.
  std::vector<uint8_t> Bytes() const;

private:
  static void Blend(Color& dst, const Color& src, float a) {
    const float outA = a + dst.a * (1.0f - a);
    const glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = Color(rgb, outA);
  }

  int _size;
  std::vector<Color> _pixels;
};

} // namespace Engine
