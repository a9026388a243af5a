#pragma once
#include "engine/render/Rect.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// One glyph at the font's base size, in pixels. Offset is the bitmap's bottom-left corner
/// from the pen on the baseline (y up); UV is its place in the atlas.
struct Glyph {
  char32_t Codepoint = 0; ///< the character
  float Advance = 0.0f;   ///< pixels the pen moves on after it
  glm::vec2 Offset{0.0f}; ///< pixels from the pen on the baseline to the bitmap's bottom-left
  glm::vec2 Size{0.0f};   ///< the bitmap's pixels, distance padding included; zero for a space
  Rect UV;                ///< its place in the atlas, 0..1 from the top-left
};

/// A TrueType font rasterised by stb_truetype into a signed-distance atlas, so one atlas draws
/// sharp text at any pixel size. Metrics and measuring work without a window; the atlas is
/// made on first draw. Covers ASCII, Latin-1 and common punctuation and symbols; other
/// characters draw as '?'.
///
/// A pixel size is the distance from the highest ascender to the lowest descender.
class Font {
public:
  /// Throws std::runtime_error naming the file when it cannot be read or parsed.
  Font(std::string name, const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// DejaVu Sans (fonts-dejavu-core), loaded once.
  static const std::shared_ptr<Font>& Regular();
  /// DejaVu Sans Bold (fonts-dejavu-core), loaded once.
  static const std::shared_ptr<Font>& Bold();

  /// For logs and error messages.
  const std::string& Name() const { return _name; }
  /// The pixel size the glyphs and the atlas are made at (40).
  float BaseSize() const { return _baseSize; }
  /// Pixels from the baseline up to the top of a line at pixelSize.
  float Ascent(float pixelSize) const { return _ascent * pixelSize; }
  /// Pixels from the baseline to the bottom of a line at pixelSize; negative: below the baseline.
  float Descent(float pixelSize) const { return _descent * pixelSize; }
  /// Pixels from baseline to baseline at pixelSize.
  float LineHeight(float pixelSize) const { return _lineHeight * pixelSize; }

  /// True when the font covers the character (else it draws as '?').
  bool HasGlyph(char32_t codepoint) const;
  /// The character's glyph, or '?' for one not covered.
  const Glyph& GetGlyph(char32_t codepoint) const;
  /// Pixels added between left and right at pixelSize; 0 for most pairs.
  float Kerning(char32_t left, char32_t right, float pixelSize) const;
  /// The pen advance of one line (no line breaks) in pixels, kerning included.
  float LineWidth(std::string_view utf8, float pixelSize) const;
  /// Widest line by line count times the line height, in pixels; lines break at '\n'.
  glm::vec2 Measure(std::string_view utf8, float pixelSize) const;

  /// The distance atlas (R8; 0.5 on the outline). Rasterised on first call.
  Texture& Atlas() const;
  /// The distance range in base-size pixels that the atlas values span.
  float DistanceRange() const { return _padding; }

private:
  struct Impl;
  void ReadGlyphs();
  void LayoutAtlas();
  void RasteriseAtlas() const;
  int GlyphIndex(char32_t codepoint) const;

  std::string _name;
  std::unique_ptr<Impl> _impl;
  float _baseSize = 40.0f;
  float _padding = 5.0f;
  float _ascent = 0.0f;
  float _descent = 0.0f;
  float _lineHeight = 0.0f;
  std::vector<Glyph> _glyphs; // sorted by code point
  int _fallback = 0;
  // (left - 32) * 95 + (right - 32), per pixel of size; NaN until first asked for.
  mutable std::vector<float> _asciiKerning;
  int _atlasHeight = 1;
  mutable std::shared_ptr<Texture> _atlas; // a cache: made when first drawn
};

} // namespace Engine
