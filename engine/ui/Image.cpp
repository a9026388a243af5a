/*
 * Draws the rectangle as a single quad: a shape while no sprite is set, otherwise the sprite's
 * part of its atlas texture. The sprite is held by plain pointer and not owned, so it must live as
 * long as the image uses it.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetSprite(std::string_view spriteName) {
  // An empty name clears the sprite without a warning.
  _sprite = spriteName.empty() ? nullptr : SpriteAtlas::FindSprite(spriteName);
  if (!spriteName.empty() && !_sprite) Log::Warning("Image: no sprite named '{}'", spriteName);
}

void Image::SetSprite(const Sprite* sprite) { _sprite = sprite; }

void Image::ContributeLayout(LayoutSizes& sizes, float) {
  if (_sprite) sizes.Preferred = glm::max(sizes.Preferred, _sprite->Size);
}

void Image::PopulateMesh(UiMesh& mesh, const RectTransform& rect) {
  const Engine::Rect& screen = rect.ScreenRect();
  const glm::vec2 pixels = rect.PixelScale();
  if (!_sprite) {
    UiQuad& q = mesh.Add(UiQuadKind::Shape, screen, DrawColor());
    // Using the smaller axis scale for radius and outline keeps both even when the two pixel
    // scales differ.
    q.CornerRadius = cornerRadius * std::min(pixels.x, pixels.y);
    q.OutlineWidth = outlineWidth * std::min(pixels.x, pixels.y);
    q.Outline = outlineColor * Tint();
    return;
  }
  Engine::Rect box = screen;
  if (preserveAspect && _sprite->Size.x > 0.0f && _sprite->Size.y > 0.0f) {
    // The tighter axis decides the scale: a 100 by 50 sprite in a 200 by 200 rectangle gets min(2,
    // 4) = 2, so it draws 200 by 100 with 50 free above and below.
    const float fit = std::min(screen.Width / _sprite->Size.x, screen.Height / _sprite->Size.y);
    const glm::vec2 size = _sprite->Size * fit;
    box = {screen.Center().x - size.x * 0.5f, screen.Center().y - size.y * 0.5f, size.x, size.y};
  }
  UiQuad& q = mesh.Add(UiQuadKind::Sprite, box, DrawColor());
  q.SpriteTexture = _sprite->Atlas;
  q.UV = _sprite->UV;
}

} // namespace Engine
