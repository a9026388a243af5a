/*
 * Collects RGBA images and copies them into one power-of-two sheet, which it registers as a sprite
 * atlas. Add checks and stores each image; Build packs the padded sizes, fills the pixels and
 * passes the inner rectangles to SpriteAtlas::Register. Build leaves the collected images
 * untouched, so it can run again.
 */
#include "engine/render/SpriteAtlasBuilder.h"

#include "engine/render/detail/RectPacker.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void SpriteAtlasBuilder::Add(std::string name, int width, int height, std::vector<uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
    throw std::invalid_argument("Sprite '" + name + "' needs " + std::to_string(std::max(0, width * height * 4)) +
                                " bytes of RGBA pixels, got " + std::to_string(rgba.size()));
  _images.push_back({std::move(name), width, height, std::move(rgba)});
}

std::shared_ptr<SpriteAtlas> SpriteAtlasBuilder::Build(std::string atlasName) const {
  int widest = 1;
  std::vector<glm::ivec2> sizes;
  for (const Image& i : _images) {
    // Padding counts on both sides: a 32x16 image with padding 2 takes 36x20.
    sizes.push_back({i.Width + 2 * _padding, i.Height + 2 * _padding});
    widest = std::max(widest, sizes.back().x);
  }
  const int width = std::max(256, Detail::NextPowerOfTwo(widest));
  std::vector<glm::ivec2> positions;
  int used = 0;
  if (!Detail::PackRects(width, 16384, sizes, positions, used))
    throw std::runtime_error("Sprites of atlas '" + atlasName + "' do not fit a " + std::to_string(width) +
                             "-wide texture");
  // The floor of 1 keeps the height positive when there is nothing to pack.
  const int height = Detail::NextPowerOfTwo(std::max(used, 1));
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
  std::vector<SpriteRect> rects;
  for (size_t k = 0; k < _images.size(); ++k) {
    const Image& img = _images[k];
    for (int y = 0; y < sizes[k].y; ++y)
      for (int x = 0; x < sizes[k].x; ++x) {
        // Clamping repeats the border pixels into the padding. For a 32-wide image with padding 2,
        // x 0 reads column 0 and x 35 reads column 31.
        const int sx = std::clamp(x - _padding, 0, img.Width - 1), sy = std::clamp(y - _padding, 0, img.Height - 1);
        const size_t from = (size_t(sy) * size_t(img.Width) + size_t(sx)) * 4;
        const size_t to = (size_t(positions[k].y + y) * size_t(width) + size_t(positions[k].x + x)) * 4;
        std::copy_n(img.Rgba.begin() + long(from), 4, pixels.begin() + long(to));
      }
    // The rectangle leaves the padding out, so UVs cover just the image. Empty or repeated names
    // are rejected later, by Register.
    rects.push_back({img.Name, positions[k].x + _padding, positions[k].y + _padding, img.Width, img.Height});
  }
  return SpriteAtlas::Register(std::move(atlasName), width, height, std::move(pixels), rects);
}

} // namespace Engine
