#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace Engine {

class Font;

/// Text in a rectangle: size in canvas units, colour, alignment, word wrapping, bold, and
/// inline <sprite name=X> icons from the registered atlases, as tall as a line.
class Label : public Graphic {
public:
  // Editor-set.
  float fontSize = 32.0f;                          ///< canvas units from the ascent to the descent line
  TextAnchor alignment = TextAnchor::MiddleCenter; ///< where the text block sits in the rectangle
  bool wrapping = false;    ///< break lines to fit the rectangle's width, at spaces where possible
  bool bold = false;        ///< the bold font instead of the regular one
  bool richText = true;     ///< <sprite name=X> tags draw icons; else they show as text
  float lineSpacing = 1.0f; ///< multiplier on the font's line height

  /// Room for a line up front, so a balance or a timer that gains a digit mid-run does not
  /// reallocate its text.
  Label() { _text.reserve(ReservedText); }

  /// UTF-8 text; setting the same text again costs nothing.
  void SetText(std::string_view text);
  /// The UTF-8 text as set.
  const std::string& Text() const { return _text; }
  /// The bold or the regular font, as bold says.
  const Font& GetFont() const;

  /// The laid-out text's size (canvas units) when wrapped at width (0: not wrapped).
  glm::vec2 TextSize(float width = 0.0f);
  /// The layout of the last TextSize, layout pass or draw.
  const TextLayout& Layout() const { return _layout; }

  /// Asks for the unwrapped width and the height at width (wrapped when wrapping is on); warns
  /// once per text of unknown sprites.
  void ContributeLayout(LayoutSizes& sizes, float width) override;

protected:
  /// A glyph quad per character and a sprite quad per icon.
  void PopulateMesh(UiMesh& mesh, const RectTransform& rect) override;

private:
  static constexpr size_t ReservedText = 128;

  TextLayout::Settings SettingsFor(float width) const;
  void WarnMissingSprites();

  std::string _text;
  TextLayout _layout;
  // A wrapping label's preferred width needs the unwrapped text, so it is laid out on its own.
  TextLayout _natural;
  bool _warned = false;
};

} // namespace Engine
