#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace Engine {

class Font;

// Text in a rectangle: size in canvas units, colour, alignment, word wrapping, bold, and
// inline <sprite name=X> icons from the registered atlases, as tall as a line.
class Label : public Graphic {
public:
  // Editor-set.
  float fontSize = 32.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrapping = false;
  bool bold = false;
  bool richText = true;
  float lineSpacing = 1.0f;

  // Room for a line up front, so a balance or a timer that gains a digit mid-run does not
  // reallocate its text.
  Label() { _text.reserve(ReservedText); }

  void SetText(std::string_view text);
  const std::string& Text() const { return _text; }
  const Font& GetFont() const;

  // The laid-out text's size (canvas units) when wrapped at width (0: not wrapped).
  glm::vec2 TextSize(float width = 0.0f);
  const TextLayout& Layout() const { return _layout; }

  void ContributeLayout(LayoutSizes& sizes, float width) override;

protected:
  void PopulateMesh(UiMesh& mesh, const RectTransform& rect) override;

private:
  static constexpr size_t ReservedText = 128;

  TextLayout::Settings SettingsFor(float width) const;
  void WarnMissingSprites();

  std::string _text;
  TextLayout _layout;
  // Only the preferred width needs the unwrapped text, so it is laid out on its own.
  TextLayout _natural;
  bool _warned = false;
};

} // namespace Engine
