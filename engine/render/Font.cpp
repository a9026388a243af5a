/*
 * Loads a TrueType font and turns it into metrics, a glyph table and a distance-field atlas. The
 * constructor does the work that needs no drawing: it reads the file, takes the metrics, lists the
 * glyphs and packs their places, so UVs are final before any pixel exists. Atlas rasterises into
 * those places on first call. An index from GlyphIndex serves the glyph table and Impl's two
 * parallel vectors, so all three must keep the same order. Kerning and Atlas fill mutable caches
 * without a lock.
 */
#include "engine/render/Font.h"

#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"
#include "engine/render/detail/RectPacker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <stb_truetype.h>
#include <stdexcept>

namespace Engine {
namespace {
constexpr int AtlasWidth = 1024;
constexpr int AsciiFirst = 32;
constexpr int AsciiCount = 95;

// Beyond ASCII and Latin-1: dashes, quotes, bullet, ellipsis, euro, arrows, stars, ticks,
// infinity, the replacement character.
constexpr std::array<char32_t, 22> Extras{0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                                          0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2606, 0x2713,
                                          0x2714, 0x2717, 0x221E, 0x2665, 0x26A1, 0xFFFD};

std::vector<char32_t> Coverage() {
  std::vector<char32_t> cps;
  for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (char32_t c = 160; c < 256; ++c) cps.push_back(c);
  cps.insert(cps.end(), Extras.begin(), Extras.end());
  return cps;
}

// In one read: a font file is large, and start-up waits for it.
std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg the file size; a failed open leaves the buffer empty and ends
  // in the throw below.
  std::vector<unsigned char> data(in ? size_t(in.tellg()) : 0);
  if (in) in.seekg(0);
  if (!in || !in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())))
    throw std::runtime_error("Cannot read font file " + file.string() +
                             " (fonts-dejavu-core provides the default fonts)");
  return data;
}

const std::filesystem::path FontFolder = "/usr/share/fonts/truetype/dejavu";
} // namespace

struct Font::Impl {
  std::vector<unsigned char> Data;
  // Points into Data, so that buffer must stay unchanged for as long as the font is used.
  stbtt_fontinfo Info{};
  float Scale = 1.0f;
  std::vector<int> GlyphIndices;     // parallel to _glyphs
  std::vector<glm::ivec2> Positions; // atlas places, parallel to _glyphs
};

Font::Font(std::string name, const std::filesystem::path& file)
    : _name(std::move(name)), _impl(std::make_unique<Impl>()) {
  _impl->Data = ReadFile(file);
  const unsigned char* data = _impl->Data.data();
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&_impl->Info, data, offset))
    throw std::runtime_error("Font file " + file.string() + " is not a TrueType font");
  _impl->Scale = stbtt_ScaleForPixelHeight(&_impl->Info, _baseSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&_impl->Info, &ascent, &descent, &gap);
  // Turns font units into a fraction of the pixel size. With ascent 1800, descent -600 and no gap,
  // Scale is 40 / 2400 and the three fields become 0.75, -0.25 and 1.
  const float perPixel = _impl->Scale / _baseSize;
  _ascent = float(ascent) * perPixel;
  _descent = float(descent) * perPixel;
  _lineHeight = float(ascent - descent + gap) * perPixel;
  ReadGlyphs();
  _asciiKerning.assign(size_t(AsciiCount * AsciiCount), std::numeric_limits<float>::quiet_NaN());
  LayoutAtlas();
}

Font::~Font() = default;

// A constructor that throws leaves the static unset, so the next call tries the file again.
const std::shared_ptr<Font>& Font::Regular() {
  static const std::shared_ptr<Font> font = std::make_shared<Font>("DejaVuSans", FontFolder / "DejaVuSans.ttf");
  return font;
}

const std::shared_ptr<Font>& Font::Bold() {
  static const std::shared_ptr<Font> font =
      std::make_shared<Font>("DejaVuSans-Bold", FontFolder / "DejaVuSans-Bold.ttf");
  return font;
}

void Font::ReadGlyphs() {
  const stbtt_fontinfo& info = _impl->Info;
  const float scale = _impl->Scale;
  for (char32_t cp : Coverage()) {
    const int index = stbtt_FindGlyphIndex(&info, int(cp));
    // Index 0 is the font's missing-glyph shape; leaving it out lets GetGlyph fall back to '?'
    // instead.
    if (index == 0) continue;
    Glyph g;
    g.Codepoint = cp;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.Advance = float(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) {
      // The distance field adds padding on every side; rows run downwards from y0.
      g.Size = {float(x1 - x0) + 2 * _padding, float(y1 - y0) + 2 * _padding};
      // Bitmap y runs down while Offset is y up, so y1 is the bottom edge: a box from y0 = -29 to
      // y1 = 0 gives a height of 39 and an Offset.y of -5.
      g.Offset = {float(x0) - _padding, -float(y1) - _padding};
    }
    _glyphs.push_back(g);
    _impl->GlyphIndices.push_back(index);
  }
  _fallback = GlyphIndex('?');
}

int Font::GlyphIndex(char32_t codepoint) const {
  auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), codepoint,
                             [](const Glyph& g, char32_t cp) { return g.Codepoint < cp; });
  return it != _glyphs.end() && it->Codepoint == codepoint ? int(it - _glyphs.begin()) : -1;
}

bool Font::HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) >= 0; }

const Glyph& Font::GetGlyph(char32_t codepoint) const {
  const int i = GlyphIndex(codepoint);
  // A font without '?' has _fallback at -1 and shows its first glyph instead.
  return _glyphs[size_t(i >= 0 ? i : std::max(_fallback, 0))];
}

// ASCII pairs are kept per pixel of size, so one entry serves every pixelSize: 'A' and 'V' sit at
// 33 * 95 + 54 = 3189. Other pairs ask stb_truetype each time.
float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
  const auto ascii = [](char32_t c) { return c >= char32_t(AsciiFirst) && c < char32_t(AsciiFirst + AsciiCount); };
  if (ascii(left) && ascii(right)) {
    // Filled as pairs are first met: most of the table is never asked for.
    float& kerning = _asciiKerning[size_t(int(left - AsciiFirst) * AsciiCount + int(right - AsciiFirst))];
    if (std::isnan(kerning))
      kerning = float(stbtt_GetGlyphKernAdvance(&_impl->Info, stbtt_FindGlyphIndex(&_impl->Info, int(left)),
                                                stbtt_FindGlyphIndex(&_impl->Info, int(right)))) *
                (_impl->Scale / _baseSize);
    return kerning * pixelSize;
  }
  const int a = GlyphIndex(left), b = GlyphIndex(right);
  // A character without a glyph here gets no kerning, although it is drawn as '?'.
  if (a < 0 || b < 0) return 0.0f;
  return float(
             stbtt_GetGlyphKernAdvance(&_impl->Info, _impl->GlyphIndices[size_t(a)], _impl->GlyphIndices[size_t(b)])) *
         _impl->Scale / _baseSize * pixelSize;
}

float Font::LineWidth(std::string_view utf8, float pixelSize) const {
  const float scale = pixelSize / _baseSize;
  float width = 0.0f;
  char32_t previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    // A previous of 0 marks the start of the line, where there is nothing to kern against. Kerning
    // already includes pixelSize, so only the advance is scaled.
    if (previous) width += Kerning(previous, cp, pixelSize);
    width += GetGlyph(cp).Advance * scale;
    previous = cp;
  }
  return width;
}

glm::vec2 Font::Measure(std::string_view utf8, float pixelSize) const {
  if (utf8.empty()) return {0.0f, 0.0f};
  float widest = 0.0f;
  int lines = 0;
  // The <= gives a trailing break its own empty line: "a\n" has size 2, so the loop runs again at
  // start = 2 and lines ends at 2.
  for (size_t start = 0; start <= utf8.size(); ++lines) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    widest = std::max(widest, LineWidth(utf8.substr(start, end - start), pixelSize));
    start = end + 1;
  }
  return {widest, float(lines) * LineHeight(pixelSize)};
}

Texture& Font::Atlas() const {
  if (!_atlas) RasteriseAtlas();
  return *_atlas;
}

void Font::LayoutAtlas() {
  std::vector<glm::ivec2> sizes;
  for (const Glyph& g : _glyphs) sizes.push_back(glm::ivec2(g.Size) + 1); // a gap against bleeding
  int used = 0;
  if (!Detail::PackRects(AtlasWidth, 4096, sizes, _impl->Positions, used))
    throw std::runtime_error("Font " + _name + " does not fit its atlas");
  _atlasHeight = Detail::NextPowerOfTwo(std::max(used, 1));
  // UVs wait for the final height. They span the padded bitmap but not the gap pixel.
  for (size_t i = 0; i < _glyphs.size(); ++i) {
    Glyph& g = _glyphs[i];
    const glm::vec2 at(_impl->Positions[i]);
    g.UV = {at.x / AtlasWidth, at.y / float(_atlasHeight), g.Size.x / AtlasWidth, g.Size.y / float(_atlasHeight)};
  }
}

void Font::RasteriseAtlas() const {
  std::vector<uint8_t> pixels(size_t(AtlasWidth) * size_t(_atlasHeight), 0);
  const unsigned char onEdge = 128;
  // 128 / 5 = 25.6 levels a pixel: 5 pixels outside the outline falls to 0, and nearly 5 inside
  // reaches 255.
  const float distanceScale = float(onEdge) / _padding;
  for (size_t i = 0; i < _glyphs.size(); ++i) {
    const Glyph& g = _glyphs[i];
    if (g.Size.x <= 0.0f) continue;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // Uses the same scale and padding as ReadGlyphs, so the bitmap matches the place packed for
    // it.
    unsigned char* sdf = stbtt_GetGlyphSDF(&_impl->Info, _impl->Scale, _impl->GlyphIndices[i], int(_padding), onEdge,
                                           distanceScale, &w, &h, &xoff, &yoff);
    if (!sdf) continue;
    const glm::ivec2 at = _impl->Positions[i];
    // Clamped to the packed size, so a larger bitmap cannot spill into a neighbour.
    const int copyWidth = std::min(w, int(g.Size.x));
    for (int row = 0; row < std::min(h, int(g.Size.y)); ++row)
      std::copy_n(sdf + row * w, copyWidth, pixels.begin() + (at.y + row) * AtlasWidth + at.x);
    stbtt_FreeSDF(sdf, nullptr);
  }
  _atlas = std::make_shared<Texture>(_name + " atlas", AtlasWidth, _atlasHeight, TextureFormat::R8, std::move(pixels));
}

} // namespace Engine
