#include "engine/ui/IconAtlas.h"

#include "engine/core/Application.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasBuilder.h"
#include "engine/ui/IconPainter.h"

#include <string>

namespace Engine {

std::shared_ptr<SpriteAtlas> DrawIconAtlas(std::string_view atlasName, std::span<const IconRecipe> recipes,
                                           int iconSize) {
  SpriteAtlasBuilder builder;
  for (const IconRecipe& icon : recipes) {
    IconPainter painter(iconSize);
    // Nothing is drawn headless, so the icons keep their places and stay clear.
    if (!Application::IsHeadless()) icon.Paint(painter);
    builder.Add(std::string(icon.Name), iconSize, iconSize, painter.Bytes());
  }
  return builder.Build(std::string(atlasName));
}

} // namespace Engine
