#pragma once
#include "engine/ui/RichText.h"

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
struct Sprite;

// Rich text laid out into lines at a font size (canvas units), kept until the text, the size
// or the wrap width change.
class TextLayout {
public:
  // One glyph or inline sprite. Box is relative to its line's start and baseline (y up).
  struct Item {
    glm::vec2 Min{0.0f};
    glm::vec2 Size{0.0f};
    const Sprite* SpriteRef = nullptr;
    char32_t Codepoint = 0;
    int Line = 0;
    float End = 0.0f; // the pen after this item, for the line's width
  };
  struct Settings {
    const Font* TextFont = nullptr;
    float FontSize = 0.0f;
    float LineSpacing = 1.0f;
    float WrapWidth = 0.0f; // 0: no wrapping
    bool RichText = true;
    bool operator==(const Settings&) const = default;
  };

  // Lays out again only when the settings differ from the last call or after Invalidate.
  void Update(std::string_view text, const Settings& settings);
  void Invalidate() { _valid = false; }

  const std::vector<Item>& Items() const { return _items; }
  const std::vector<float>& LineWidths() const { return _lineWidths; }
  int LineCount() const { return int(_lineWidths.size()); }
  float LineHeight() const { return _lineHeight; }
  float Ascent() const { return _ascent; }
  // Widest line by the lines' total height.
  glm::vec2 Size() const { return _size; }
  // Sprite tags naming no registered sprite, as of the last layout.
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
