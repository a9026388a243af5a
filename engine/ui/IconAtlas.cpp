/*
 * Paints each recipe with a fresh IconPainter and adds its bytes to a SpriteAtlasBuilder, which
 * builds the atlas returned. A headless run adds the same names and sizes but never calls a
 * recipe's Paint.
 */
#include "engine/ui/IconAtlas.h"

#include "engine/core/Application.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasBuilder.h"
#include "engine/ui/IconPainter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

std::shared_ptr<SpriteAtlas> DrawIconAtlas(std::string_view atlasName, std::span<const IconRecipe> recipes,
                                           int iconSize) {
  SpriteAtlasBuilder builder;
  // Nothing is drawn headless, so the icons keep their places and stay clear.
  const bool paint = !Application::IsHeadless();
  // One zeroed RGBA buffer serves every icon of a headless run; it stays empty when painting,
  // which does not read it.
  const std::vector<uint8_t> clear(paint ? 0 : size_t(iconSize) * size_t(iconSize) * 4, 0);
  for (const IconRecipe& icon : recipes) {
    if (!paint) {
      builder.Add(std::string(icon.Name), iconSize, iconSize, clear);
      continue;
    }
    IconPainter painter(iconSize);
    icon.Paint(painter);
    builder.Add(std::string(icon.Name), iconSize, iconSize, painter.Bytes());
  }
  return builder.Build(std::string(atlasName));
}

} // namespace Engine
