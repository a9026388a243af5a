#pragma once
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <array>
#include <vector>

namespace Engine {

class Font;
class Texture;

enum class UiQuadKind { Shape, Sprite, Glyph };

// One quad a graphic draws, in screen pixels. Mesh modifiers may move, resize or recolour
// quads, add some or remove some before they are drawn.
struct UiQuad {
  UiQuadKind Kind = UiQuadKind::Shape;
  Rect Bounds;
  std::array<Color, 4> Tints{}; // bottom-left, bottom-right, top-right, top-left
  // Shapes: a rounded rectangle with an inner outline (drawn square when the tints differ).
  float CornerRadius = 0.0f;
  float OutlineWidth = 0.0f;
  Color Outline{0.0f};
  // Sprites: a part of an atlas texture, in image coordinates.
  Texture* SpriteTexture = nullptr;
  Rect UV{0, 0, 1, 1};
  // Glyphs: one character of a font; its size follows the bounds' width.
  const Font* GlyphFont = nullptr;
  char32_t Codepoint = 0;

  void SetColor(const Color& c) { Tints = {c, c, c, c}; }
  bool UniformTint() const { return Tints[0] == Tints[1] && Tints[0] == Tints[2] && Tints[0] == Tints[3]; }
};

// The quads of one graphic. The buffer is kept from frame to frame, so rebuilding it each
// frame allocates nothing once it has grown.
struct UiMesh {
  std::vector<UiQuad> Quads;

  void Clear() { Quads.clear(); }
  UiQuad& Add(UiQuadKind kind, const Rect& bounds, const Color& color) {
    UiQuad& q = Quads.emplace_back();
    q.Kind = kind;
    q.Bounds = bounds;
    q.SetColor(color);
    return q;
  }
};

} // namespace Engine
