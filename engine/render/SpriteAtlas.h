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

/// A named region of an atlas texture. UV is in image coordinates (0, 0 at the top-left).
struct Sprite {
  std::string Name;         ///< what images and <sprite name=X> tags look up
  Texture* Atlas = nullptr; ///< the atlas texture, owned by its SpriteAtlas
  Rect UV;                  ///< 0..1 of the atlas, from its top-left
  glm::vec2 Size{0.0f};     ///< pixels
};

/// Pixel rectangle of a sprite, measured from the image's top-left.
struct SpriteRect {
  std::string Name; ///< unique within the atlas, not empty
  int X = 0;        ///< pixels from the image's left
  int Y = 0;        ///< pixels from the image's top
  int Width = 0;    ///< pixels
  int Height = 0;   ///< pixels
};

/// A texture of named sprites (icons for images and rich-text <sprite name=X> tags), kept in a
/// registry by atlas name.
class SpriteAtlas {
public:
  /// Registers an atlas of RGBA pixels (rows top to bottom), replacing one of the same name.
  /// Throws std::invalid_argument when a sprite lies outside the image or a name repeats.
  static std::shared_ptr<SpriteAtlas> Register(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                               const std::vector<SpriteRect>& sprites);
  /// The registered atlas of that name, or null.
  static std::shared_ptr<SpriteAtlas> Find(std::string_view name);
  /// A sprite of any registered atlas, the latest registered first; null when none has it.
  static const Sprite* FindSprite(std::string_view spriteName);
  /// Forgets every registered atlas (tests); Sprite pointers into an atlas nobody else holds dangle.
  static void Clear();

  /// An unregistered atlas; prefer Register.
  SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites);

  /// The registry name.
  const std::string& Name() const { return _name; }
  /// The atlas texture.
  Texture& GetTexture() const { return *_texture; }
  /// Every sprite, in the order given.
  const std::vector<Sprite>& Sprites() const { return _sprites; }
  /// This atlas's sprite of that name, or null.
  const Sprite* GetSprite(std::string_view spriteName) const;

private:
  std::string _name;
  std::shared_ptr<Texture> _texture;
  std::vector<Sprite> _sprites;
};

} // namespace Engine
