#pragma once
#include "engine/render/SpriteAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Packs separately generated RGBA images into one sprite atlas. Each sprite's edge pixels are
/// repeated into its padding so filtering never picks up a neighbour.
class SpriteAtlasBuilder {
public:
  /// padding: pixels kept around each sprite.
  explicit SpriteAtlasBuilder(int padding = 2) : _padding(padding) {}

  /// Adds width by height RGBA pixels (rows top to bottom). Throws std::invalid_argument when
  /// the pixel count does not match the size.
  void Add(std::string name, int width, int height, std::vector<uint8_t> rgba);
  /// Packs, registers under atlasName and returns the atlas.
  std::shared_ptr<SpriteAtlas> Build(std::string atlasName) const;

private:
  struct Image {
    std::string Name;
    int Width;
    int Height;
    std::vector<uint8_t> Rgba;
  };
  std::vector<Image> _images;
  int _padding;
};

} // namespace Engine
