/*
 * Turns the frame's 2D drawing calls into vertices and draw runs on the CPU, without touching GL.
 * A shape, image or glyph that survives culling becomes four vertices in submission order:
 * BeginQuad picks the run and texture slot, then PushQuad stamps slot and clip into the vertices
 * and counts the quad. The clip travels with the vertices, so changing it does not start a new
 * run; only a ninth texture does. Runs refer to quads by position, so vertices and runs must be
 * emptied together.
 */
#include "engine/render/ScreenBatch.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {
// Past any screen: the clip of a quad drawn while nothing is pushed.
constexpr float Unclipped = 1e9f;
} // namespace

// The Clipping test has to come first: CurrentClip returns an empty rectangle when nothing is
// pushed, and intersecting with that would reject everything.
bool ScreenBatch::Culled(const Rect& bounds) const { return Clipping() && bounds.Intersect(CurrentClip()).Empty(); }

// Call this once before PushQuad, which counts the quad in the last run and relies on that run
// existing. Shapes stay in the current run and take slot 0, which they never sample.
float ScreenBatch::BeginQuad(Texture* texture) {
  if (_commands.empty()) _commands.push_back({});
  if (!texture) return 0.0f; // shapes read no texture
  Command* run = &_commands.back();
  for (uint32_t i = 0; i < run->TextureCount; ++i)
    if (run->Textures[i] == texture) return float(i);
  if (run->TextureCount == MaxTextures) {
    _commands.push_back({});
    // This quad's vertices are not in the buffer yet, so QuadCount is its own index: after 12
    // stored quads the new run starts at 12.
    _commands.back().FirstQuad = uint32_t(QuadCount());
    run = &_commands.back();
  }
  run->Textures[run->TextureCount] = texture;
  return float(run->TextureCount++);
}

void ScreenBatch::PushQuad(std::array<Vertex, 4>& quad, float slot) {
  // Whole pixels, as a scissor box would keep them.
  const Rect clip = CurrentClip();
  // Rounding outwards keeps partly covered pixels: a clip from 10.4 to 20.2 keeps pixels 10 up to,
  // but not including, 21.
  const glm::vec4 keep = Clipping() ? glm::vec4(glm::floor(clip.Min()), glm::ceil(clip.Max()))
                                    : glm::vec4(-Unclipped, -Unclipped, Unclipped, Unclipped);
  for (Vertex& v : quad) {
    v.Params.w = slot;
    v.Clip = keep;
  }
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
  ++_commands.back().QuadCount;
}

void ScreenBatch::PushRect(const Rect& rect, const Rect& uv, const Color& fill, Mode mode, const RectStyle* style,
                           Texture* texture) {
  const float slot = BeginQuad(texture);
  const glm::vec2 half = rect.Size() * 0.5f;
  // The radius cannot exceed half the shorter side: a 40 by 10 rectangle asking for 20 gets 5,
  // which makes its ends semicircles.
  const float radius = style ? std::clamp(style->CornerRadius, 0.0f, std::min(half.x, half.y)) : 0.0f;
  const float outline = style ? std::max(0.0f, style->OutlineWidth) : 0.0f;
  const glm::u8vec4 fillBytes = ToBytes(fill);
  const glm::u8vec4 outlineBytes = ToBytes(style ? style->Outline : fill);
  const glm::vec4 params(radius, outline, float(int(mode)), 0.0f);
  // Shape carries the corner's offset from the centre and the half size, so the shader can work
  // out distances to the edge in pixels. The last parameter and the clip are placeholders that
  // PushQuad overwrites.
  const auto corner = [&](float sx, float sy, float u, float v) {
    return Vertex{rect.Center() + glm::vec2(sx, sy) * half,  {u, v}, fillBytes,      outlineBytes,
                  glm::vec4(glm::vec2(sx, sy) * half, half), params, glm::vec4(0.0f)};
  };
  // Screen y grows upwards but image v grows downwards, so the bottom corners take the larger v.
  const float u0 = uv.X, u1 = uv.X + uv.Width, vTop = uv.Y, vBottom = uv.Y + uv.Height;
  std::array<Vertex, 4> quad{corner(-1, -1, u0, vBottom), corner(1, -1, u1, vBottom), corner(1, 1, u1, vTop),
                             corner(-1, 1, u0, vTop)};
  PushQuad(quad, slot);
}

void ScreenBatch::DrawRect(const Rect& rect, const Color& color) {
  if (!_recording || rect.Empty() || Culled(rect)) return;
  PushRect(rect, {}, color, Mode::Shape, nullptr, nullptr);
}

void ScreenBatch::DrawRoundedRect(const Rect& rect, const RectStyle& style) {
  if (!_recording || rect.Empty() || Culled(rect)) return;
  PushRect(rect, {}, style.Fill, Mode::Shape, &style, nullptr);
}

void ScreenBatch::DrawTexture(Texture& texture, const Rect& rect, const Rect& uv, const Color& tint) {
  if (!_recording || rect.Empty() || Culled(rect)) return;
  PushRect(rect, uv, tint, Mode::Texture, nullptr, &texture);
}

void ScreenBatch::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint) {
  if (sprite.Atlas) DrawTexture(*sprite.Atlas, rect, sprite.UV, tint);
}

void ScreenBatch::DrawQuad(Texture& texture, const std::array<QuadCorner, 4>& corners) {
  if (!_recording) return;
  // A rotated quad is culled by its axis-aligned bounding box, so one whose box only touches the
  // clip with an empty corner is still submitted.
  glm::vec2 lo = corners[0].Position, hi = lo;
  for (const QuadCorner& c : corners) {
    lo = glm::min(lo, c.Position);
    hi = glm::max(hi, c.Position);
  }
  if (Culled({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y})) return;
  const float slot = BeginQuad(&texture);
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < 4; ++i)
    quad[i] = {corners[i].Position,      corners[i].UV,   ToBytes(corners[i].Tint),
               ToBytes(corners[i].Tint), glm::vec4(0.0f), glm::vec4(0.0f, 0.0f, float(int(Mode::Texture)), 0.0f),
               glm::vec4(0.0f)};
  PushQuad(quad, slot);
}

float ScreenBatch::DrawTextRun(const Font& font, std::string_view utf8, const glm::vec2& baseline, float pixelSize,
                               const Color& color) {
  const float scale = pixelSize / font.BaseSize();
  glm::vec2 pen = baseline;
  // The atlas is fetched only when recording. The loop runs either way, so the returned advance is
  // the same without a window.
  Texture* atlas = _recording ? &font.Atlas() : nullptr;
  char32_t previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    if (previous) pen.x += font.Kerning(previous, cp, pixelSize);
    previous = cp;
    const Glyph& g = font.GetGlyph(cp);
    const Rect box{pen.x + g.Offset.x * scale, pen.y + g.Offset.y * scale, g.Size.x * scale, g.Size.y * scale};
    // The pen moves before the culling test, so blank or clipped glyphs still push the following
    // ones along.
    pen.x += g.Advance * scale;
    if (!atlas || box.Empty() || Culled(box)) continue;
    PushRect(box, g.UV, color, Mode::Text, nullptr, atlas);
  }
  return pen.x - baseline.x;
}

void ScreenBatch::DrawText(const Font& font, std::string_view utf8, const glm::vec2& position, float pixelSize,
                           const Color& color) {
  if (!_recording || pixelSize <= 0.0f) return;
  const float top = position.y + font.Measure(utf8, pixelSize).y;
  float baseline = top - font.Ascent(pixelSize);
  // The bound is inclusive so that a text ending in a line break gets a last, empty line. For
  // "a\nb" the runs start at 0 and 2, and start becomes 4, past the size of 3.
  for (size_t start = 0; start <= utf8.size();) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    DrawTextRun(font, utf8.substr(start, end - start), {position.x, baseline}, pixelSize, color);
    baseline -= font.LineHeight(pixelSize);
    start = end + 1;
  }
}

void ScreenBatch::PushClipRect(const Rect& rect) {
  // Storing the intersection means a nested clip can only shrink the area, and popping needs no
  // recalculation.
  _clips.push_back(Clipping() ? rect.Intersect(CurrentClip()) : rect);
}

void ScreenBatch::PopClipRect() {
  if (!_clips.empty()) _clips.pop_back();
}

void ScreenBatch::Clear() {
  _vertices.clear();
  _commands.clear();
  _clips.clear();
}

} // namespace Engine
