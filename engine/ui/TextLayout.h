#pragma once
#include "engine/ui/RichText.h"

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
struct Sprite;

/// Rich text laid out into lines at a font size (canvas units), kept until the text, the size
/// or the wrap width change. All lengths are in the font size's units.
class TextLayout {
public:
  TextLayout();
  /// One glyph or inline sprite. Box is relative to its line's start and baseline (y up).
  struct Item {
    glm::vec2 Min{0.0f};               ///< the box's lower-left corner from the line's start and baseline
    glm::vec2 Size{0.0f};              ///< the box's width and height
    const Sprite* SpriteRef = nullptr; ///< the inline sprite, or null for a glyph
    char32_t Codepoint = 0;            ///< the glyph's character; 0 for a sprite
    int Line = 0;                      ///< 0 for the first line
    float End = 0.0f;                  ///< the pen after this item, for the line's width
  };
  /// What a layout depends on besides the text.
  struct Settings {
    const Font* TextFont = nullptr; ///< null lays out nothing
    float FontSize = 0.0f;          ///< ascent to descent line; 0 or less lays out nothing
    float LineSpacing = 1.0f;       ///< multiplier on the font's line height
    float WrapWidth = 0.0f;         ///< 0: no wrapping
    bool RichText = true;           ///< parse <sprite name=X> tags
    /// Equal settings keep the last layout.
    bool operator==(const Settings&) const = default;
  };

  /// Lays out again only when the settings differ from the last call or after Invalidate (the
  /// text is not compared).
  void Update(std::string_view text, const Settings& settings);
  /// Makes the next Update lay out again (the text changed).
  void Invalidate() { _valid = false; }

  /// The drawn glyphs and sprites in text order; spaces are left out.
  const std::vector<Item>& Items() const { return _items; }
  /// Each line's width, indexed by Item::Line.
  const std::vector<float>& LineWidths() const { return _lineWidths; }
  /// Lines laid out, 0 for empty text.
  int LineCount() const { return int(_lineWidths.size()); }
  /// Baseline to baseline, line spacing included.
  float LineHeight() const { return _lineHeight; }
  /// The font's ascent: a line's top to its baseline.
  float Ascent() const { return _ascent; }
  /// Widest line by the lines' total height.
  glm::vec2 Size() const { return _size; }
  /// Sprite tags naming no registered sprite, as of the last layout.
  int MissingSprites() const { return _missingSprites; }

private:
  struct Pen;
  void Build(std::string_view text);
  void AddText(Pen& pen, std::string_view text);
  void AddSprite(Pen& pen, std::string_view name);
  void Place(Pen& pen, Item item, float advance, bool breakable);
  void Wrap(Pen& pen);
  void Finish(const Pen& pen);

  Settings _settings;
  bool _valid = false;
  std::vector<RichTextRun> _runs;
  std::vector<Item> _items;
  std::vector<float> _lineWidths;
  float _lineHeight = 0.0f;
  float _ascent = 0.0f;
  glm::vec2 _size{0.0f};
  int _missingSprites = 0;
};

} // namespace Engine
