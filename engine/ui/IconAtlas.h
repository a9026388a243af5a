#pragma once
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

class IconPainter;
class SpriteAtlas;

/// How one icon is drawn: its sprite name and the shapes it paints.
struct IconRecipe {
  std::string_view Name;       ///< the sprite name images and labels look up
  void (*Paint)(IconPainter&); ///< fills the icon's shapes
};

/// Paints every recipe into a square of iconSize pixels and registers the icons as one sprite
/// atlas under atlasName, so images and rich-text labels find them by sprite name. A headless
/// run (Application::IsHeadless) paints nothing: the icons keep their names, sizes and places,
/// with clear pixels.
std::shared_ptr<SpriteAtlas> DrawIconAtlas(std::string_view atlasName, std::span<const IconRecipe> recipes,
                                           int iconSize);

} // namespace Engine
