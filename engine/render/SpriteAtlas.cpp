/*
 * Keeps named sprite atlases in one process-wide list and looks sprites up by name. Registration
 * checks the rectangles, wraps the pixels in a texture, converts pixel rectangles to UVs and
 * appends the atlas to the list. Lookups hand out raw pointers into an atlas, so they stay usable
 * only while something still owns that atlas.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {
std::vector<std::shared_ptr<SpriteAtlas>>& Registry() {
  static std::vector<std::shared_ptr<SpriteAtlas>> atlases;
  return atlases;
}

// Compares each sprite with those before it, so a repeated name is reported at its second use. A
// rectangle may touch the right or bottom edge: X 224 with Width 32 fits a 256-wide atlas.
void Check(const std::string& atlas, int width, int height, const std::vector<SpriteRect>& sprites) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteRect& s = sprites[i];
    if (s.Name.empty()) throw std::invalid_argument("Sprite atlas '" + atlas + "' has a sprite without a name");
    if (s.X < 0 || s.Y < 0 || s.Width <= 0 || s.Height <= 0 || s.X + s.Width > width || s.Y + s.Height > height)
      throw std::invalid_argument("Sprite '" + s.Name + "' lies outside atlas '" + atlas + "' (" +
                                  std::to_string(width) + "x" + std::to_string(height) + ")");
    for (size_t j = 0; j < i; ++j)
      if (sprites[j].Name == s.Name)
        throw std::invalid_argument("Sprite atlas '" + atlas + "' names sprite '" + s.Name + "' twice");
  }
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Register(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                                   const std::vector<SpriteRect>& sprites) {
  // Runs before the registry is touched, so a throw here leaves an atlas already registered under
  // this name in place.
  Check(name, width, height, sprites);
  auto texture = std::make_shared<Texture>(name, width, height, TextureFormat::RGBA8, std::move(rgba));
  std::vector<Sprite> list;
  // UVs are fractions of the atlas: X 32 in a 256-wide image gives 0.125. The raw texture pointer
  // stays valid after the move below, since moving a shared_ptr does not move the texture.
  for (const SpriteRect& s : sprites)
    list.push_back({s.Name, texture.get(),
                    Rect{float(s.X) / float(width), float(s.Y) / float(height), float(s.Width) / float(width),
                         float(s.Height) / float(height)},
                    glm::vec2(s.Width, s.Height)});
  auto atlas = std::make_shared<SpriteAtlas>(name, std::move(texture), std::move(list));
  auto& all = Registry();
  // Erasing and then appending makes a replaced atlas the newest, which FindSprite relies on for
  // its order.
  std::erase_if(all, [&](const std::shared_ptr<SpriteAtlas>& a) { return a->Name() == atlas->Name(); });
  all.push_back(atlas);
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Find(std::string_view name) {
  for (const auto& a : Registry())
    if (a->Name() == name) return a;
  return nullptr;
}

const Sprite* SpriteAtlas::FindSprite(std::string_view spriteName) {
  const auto& all = Registry();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (const Sprite* s = (*it)->GetSprite(spriteName)) return s;
  return nullptr;
}

void SpriteAtlas::Clear() { Registry().clear(); }

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites)
    : _name(std::move(name)), _texture(std::move(texture)), _sprites(std::move(sprites)) {}

const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
  for (const Sprite& s : _sprites)
    if (s.Name == spriteName) return &s;
  return nullptr;
}

} // namespace Engine
