#pragma once
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <array>
#include <vector>

namespace Engine {

class Font;
class Texture;

/// What a UiQuad draws.
enum class UiQuadKind {
  Shape,  ///< a rounded rectangle with an optional inner outline
  Sprite, ///< a part of an atlas texture
  Glyph   ///< one character of a font
};

/// One quad a graphic draws, in screen pixels. Mesh modifiers may move, resize or recolour
/// quads, add some or remove some before they are drawn.
struct UiQuad {
  UiQuadKind Kind = UiQuadKind::Shape; ///< which of the groups below applies
  Rect Bounds;                         ///< pixels on screen, y up
  std::array<Color, 4> Tints{};        ///< bottom-left, bottom-right, top-right, top-left
  // Shapes: a rounded rectangle with an inner outline (drawn square when the tints differ).
  float CornerRadius = 0.0f; ///< pixels
  float OutlineWidth = 0.0f; ///< pixels, inside the bounds
  Color Outline{0.0f};       ///< the outline's colour
  // Sprites: a part of an atlas texture, in image coordinates.
  Texture* SpriteTexture = nullptr; ///< null draws nothing
  Rect UV{0, 0, 1, 1};              ///< 0..1 across the texture, y down from its top row
  // Glyphs: one character of a font; its size follows the bounds' width.
  const Font* GlyphFont = nullptr; ///< null draws nothing
  char32_t Codepoint = 0;          ///< the character drawn

  /// One colour on all four corners.
  void SetColor(const Color& c) { Tints = {c, c, c, c}; }
  /// True when the four corner tints are equal.
  bool UniformTint() const { return Tints[0] == Tints[1] && Tints[0] == Tints[2] && Tints[0] == Tints[3]; }
};

/// The quads of one graphic. The buffer is kept from frame to frame, so rebuilding it each
/// frame allocates nothing once it has grown.
struct UiMesh {
  std::vector<UiQuad> Quads; ///< drawn in order

  /// Drops the quads and keeps the buffer.
  void Clear() { Quads.clear(); }
  /// Appends a quad of one colour; bounds in pixels.
  UiQuad& Add(UiQuadKind kind, const Rect& bounds, const Color& color) {
    UiQuad& q = Quads.emplace_back();
    q.Kind = kind;
    q.Bounds = bounds;
    q.SetColor(color);
    return q;
  }
};

} // namespace Engine
