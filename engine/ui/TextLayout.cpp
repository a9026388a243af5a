#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Utf8.h"

#include <algorithm>

namespace Engine {

struct TextLayout::Pen {
  float X = 0.0f;
  int Line = 0;
  char32_t Previous = 0;
  // The last place on this line where a wrap may happen: after a space.
  size_t BreakItem = 0;
  float BreakX = 0.0f;
  bool HasBreak = false;
};

void TextLayout::Update(std::string_view text, const Settings& settings) {
  if (_valid && settings == _settings) return;
  _settings = settings;
  _valid = true;
  Build(text);
}

namespace {
// Room for a label's usual text from its creation, so its first layout in play, a count that
// gains a digit or a line that wraps once more does not allocate.
constexpr size_t ReservedItems = 32;
constexpr size_t ReservedRuns = 8;
constexpr size_t ReservedLines = 4;
} // namespace

TextLayout::TextLayout() {
  _items.reserve(ReservedItems);
  _runs.reserve(ReservedRuns);
  _lineWidths.reserve(ReservedLines);
}

void TextLayout::Build(std::string_view text) {
  _items.clear();
  _lineWidths.clear();
  _items.reserve(text.size());
  _missingSprites = 0;
  const Font* font = _settings.TextFont;
  if (!font || _settings.FontSize <= 0.0f || text.empty()) {
    _size = {0.0f, 0.0f};
    return;
  }
  _lineHeight = font->LineHeight(_settings.FontSize) * _settings.LineSpacing;
  _ascent = font->Ascent(_settings.FontSize);
  Pen pen;
  if (_settings.RichText) {
    ParseRichText(text, _runs);
    for (const RichTextRun& run : _runs)
      run.Type == RichTextRun::Kind::Sprite ? AddSprite(pen, run.Value) : AddText(pen, run.Value);
  } else {
    AddText(pen, text);
  }
  Finish(pen);
}

void TextLayout::AddText(Pen& pen, std::string_view text) {
  const Font& font = *_settings.TextFont;
  const float scale = _settings.FontSize / font.BaseSize();
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = DecodeUtf8(text, i);
    if (cp == '\n') {
      ++pen.Line;
      pen = Pen{0.0f, pen.Line};
      continue;
    }
    if (pen.Previous) pen.X += font.Kerning(pen.Previous, cp, _settings.FontSize);
    pen.Previous = cp;
    const Glyph& g = font.GetGlyph(cp);
    Item item;
    item.Min = g.Offset * scale;
    item.Size = g.Size * scale;
    item.Codepoint = cp;
    Place(pen, item, g.Advance * scale, cp == ' ');
  }
}

void TextLayout::AddSprite(Pen& pen, std::string_view name) {
  const Sprite* sprite = SpriteAtlas::FindSprite(name);
  if (!sprite) {
    ++_missingSprites;
    return;
  }
  // As tall as the font's ascent plus descent, sitting on the descent line.
  const Font& font = *_settings.TextFont;
  const float height = font.Ascent(_settings.FontSize) - font.Descent(_settings.FontSize);
  const float aspect = sprite->Size.y > 0.0f ? sprite->Size.x / sprite->Size.y : 1.0f;
  Item item;
  item.Min = {0.0f, font.Descent(_settings.FontSize)};
  item.Size = {height * aspect, height};
  item.SpriteRef = sprite;
  pen.Previous = 0;
  Place(pen, item, item.Size.x + _settings.FontSize * 0.08f, false);
}

void TextLayout::Place(Pen& pen, Item item, float advance, bool breakable) {
  if (!breakable && _settings.WrapWidth > 0.0f && pen.X > 0.0f && pen.X + advance > _settings.WrapWidth) Wrap(pen);
  item.Min.x += pen.X;
  item.Line = pen.Line;
  pen.X += advance;
  item.End = pen.X;
  if (breakable) {
    pen.BreakItem = _items.size();
    pen.BreakX = pen.X;
    pen.HasBreak = true;
    return; // spaces draw nothing and do not widen the line
  }
  if (item.Size.x > 0.0f || item.SpriteRef) _items.push_back(item);
}

// Moves the word being written to a new line, or breaks inside a word too long for a line.
void TextLayout::Wrap(Pen& pen) {
  const float shift = pen.HasBreak ? pen.BreakX : pen.X;
  const size_t first = pen.HasBreak ? pen.BreakItem : _items.size();
  for (size_t i = first; i < _items.size(); ++i) {
    _items[i].Min.x -= shift;
    _items[i].End -= shift;
    _items[i].Line = pen.Line + 1;
  }
  pen = Pen{pen.X - shift, pen.Line + 1, pen.Previous};
}

void TextLayout::Finish(const Pen& pen) {
  _lineWidths.assign(size_t(pen.Line) + 1, 0.0f);
  for (const Item& item : _items) _lineWidths[size_t(item.Line)] = std::max(_lineWidths[size_t(item.Line)], item.End);
  const float widest = *std::max_element(_lineWidths.begin(), _lineWidths.end());
  _size = {widest, _lineHeight * float(_lineWidths.size())};
}

} // namespace Engine
