/*
 * Lays text out in canvas units and turns the items into glyph and sprite quads in pixels. The
 * layout pass and drawing both go through TextSize, which updates _layout from the current fields,
 * so it reflects the width asked for last.
 */
#include "engine/ui/Label.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Label::SetText(std::string_view text) {
  // Returning early keeps both layouts and the warning flag; new text invalidates the layouts and
  // allows one more warning.
  if (text == _text) return;
  _text.assign(text);
  _layout.Invalidate();
  _natural.Invalidate();
  _warned = false;
}

const Font& Label::GetFont() const { return bold ? *Font::Bold() : *Font::Regular(); }

TextLayout::Settings Label::SettingsFor(float width) const {
  // Width 0 means no wrapping, so a label that does not wrap gets the same settings at any
  // rectangle width.
  return {&GetFont(), fontSize, lineSpacing, wrapping ? width : 0.0f, richText};
}

glm::vec2 Label::TextSize(float width) {
  _layout.Update(_text, SettingsFor(width));
  return _layout.Size();
}

// Every layout pass lays the text out, drawn or not, so a headless run warns as a window does.
void Label::ContributeLayout(LayoutSizes& sizes, float width) {
  const glm::vec2 size = TextSize(width);
  WarnMissingSprites();
  float naturalWidth = size.x;
  // With wrapping on, size.x depends on the width passed in. Taking the preferred width from the
  // unwrapped text stops it from following the rectangle; the height stays that of the wrapped
  // text.
  if (wrapping) {
    _natural.Update(_text, SettingsFor(0.0f));
    naturalWidth = _natural.Size().x;
  }
  sizes.Preferred = glm::max(sizes.Preferred, glm::vec2(naturalWidth, size.y));
}

void Label::WarnMissingSprites() {
  if (_warned || _layout.MissingSprites() == 0) return;
  _warned = true;
  Log::Warning("Label: {} sprite tag(s) in '{}' name no registered sprite", _layout.MissingSprites(), _text);
}

void Label::PopulateMesh(UiMesh& mesh, const RectTransform& rect) {
  const Engine::Rect& box = rect.GetRect();
  // The rectangle's final width may differ from the one last measured, so the text is laid out for
  // it before the items are read.
  TextSize(box.Width);
  const glm::vec2 align = AnchorFraction(alignment);
  // align.y shares out the spare height: 1 puts the block at the top, 0 at the bottom. With Y 0,
  // height 100 and text 40 high, 0.5 gives 70, leaving 30 above and below.
  const float blockTop = box.Y + box.Height - (box.Height - _layout.Size().y) * (1.0f - align.y);
  const glm::vec2 pixels = rect.PixelScale();
  const Color tint = DrawColor();
  // Icons keep their own colours and take only the label's alpha, so they fade with the text.
  const Color spriteTint{1.0f, 1.0f, 1.0f, tint.a};
  const Font& font = GetFont();
  for (const TextLayout::Item& item : _layout.Items()) {
    const float lineX = box.X + (box.Width - _layout.LineWidths()[size_t(item.Line)]) * align.x;
    const float baseline = blockTop - _layout.Ascent() - _layout.LineHeight() * float(item.Line);
    const glm::vec2 min = rect.ToScreen({lineX + item.Min.x, baseline + item.Min.y});
    const Engine::Rect bounds{min.x, min.y, item.Size.x * pixels.x, item.Size.y * pixels.y};
    if (item.SpriteRef) {
      UiQuad& q = mesh.Add(UiQuadKind::Sprite, bounds, spriteTint);
      q.SpriteTexture = item.SpriteRef->Atlas;
      q.UV = item.SpriteRef->UV;
      continue;
    }
    UiQuad& q = mesh.Add(UiQuadKind::Glyph, bounds, tint);
    q.GlyphFont = &font;
    q.Codepoint = item.Codepoint;
  }
}

} // namespace Engine
