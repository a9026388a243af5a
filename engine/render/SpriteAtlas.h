#pragma once
#include "engine/render/Rect.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

// A named region of an atlas texture. UV is in image coordinates (0, 0 at the top-left).
struct Sprite {
  std::string Name;
  Texture* Atlas = nullptr;
  Rect UV;
  glm::vec2 Size{0.0f}; // pixels
};

// Pixel rectangle of a sprite, measured from the image's top-left.
struct SpriteRect {
  std::string Name;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// A texture of named sprites (icons for images and rich-text <sprite name=X> tags), kept in a
// registry by atlas name.
class SpriteAtlas {
public:
  // Registers an atlas of RGBA pixels (rows top to bottom), replacing one of the same name.
  // Throws std::invalid_argument when a sprite lies outside the image or a name repeats.
  static std::shared_ptr<SpriteAtlas> Register(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                               const std::vector<SpriteRect>& sprites);
  static std::shared_ptr<SpriteAtlas> Find(std::string_view name);
  // A sprite of any registered atlas, the latest registered first; null when none has it.
  static const Sprite* FindSprite(std::string_view spriteName);
  static void Clear();

  SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites);

  const std::string& Name() const { return _name; }
  Texture& GetTexture() const { return *_texture; }
  const std::vector<Sprite>& Sprites() const { return _sprites; }
  const Sprite* GetSprite(std::string_view spriteName) const;

private:
  std::string _name;
  std::shared_ptr<Texture> _texture;
  std::vector<Sprite> _sprites;
};

} // namespace Engine
