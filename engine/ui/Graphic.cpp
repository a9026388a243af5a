/*
 * Turns a graphic's rectangle into quads and sends them to the screen batch. Draw rebuilds the
 * mesh: the subclass's PopulateMesh fills it, OnModifyMesh handlers edit it, then SubmitQuad picks
 * a batch call by quad kind. The mesh is a member that BuildMesh clears and refills, so the
 * reference it returns shows those quads only until the next build.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Returns the byte count and writes no terminator. Trailing bytes carry six bits each: U+20AC
// becomes E2 82 AC.
size_t EncodeUtf8(char32_t cp, char (&out)[4]) {
  if (cp < 0x80) {
    out[0] = char(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = char(0xC0 | (cp >> 6));
    out[1] = char(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = char(0xE0 | (cp >> 12));
    out[1] = char(0x80 | ((cp >> 6) & 0x3F));
    out[2] = char(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = char(0xF0 | (cp >> 18));
  out[1] = char(0x80 | ((cp >> 12) & 0x3F));
  out[2] = char(0x80 | ((cp >> 6) & 0x3F));
  out[3] = char(0x80 | (cp & 0x3F));
  return 4;
}

// V is flipped against y: the corner at the bounds' minimum takes UV.Y + UV.Height. Tints go round
// in the same order, starting at that corner.
std::array<QuadCorner, 4> Corners(const UiQuad& q) {
  const Rect& b = q.Bounds;
  const Rect& uv = q.UV;
  return {QuadCorner{b.Min(), {uv.X, uv.Y + uv.Height}, q.Tints[0]},
          QuadCorner{{b.X + b.Width, b.Y}, {uv.X + uv.Width, uv.Y + uv.Height}, q.Tints[1]},
          QuadCorner{b.Max(), {uv.X + uv.Width, uv.Y}, q.Tints[2]},
          QuadCorner{{b.X, b.Y + b.Height}, {uv.X, uv.Y}, q.Tints[3]}};
}

// A glyph quad is drawn through the font's text path (distance-field shading); its bounds'
// width gives the pixel size, so a modifier that scales the quad scales the glyph.
void SubmitGlyph(ScreenBatch& batch, const UiQuad& q) {
  const Glyph& g = q.GlyphFont->GetGlyph(q.Codepoint);
  // A glyph without width has nothing to draw and would divide by zero below.
  if (g.Size.x <= 0.0f) return;
  const float scale = q.Bounds.Width / g.Size.x;
  char utf8[4];
  const size_t n = EncodeUtf8(q.Codepoint, utf8);
  // The run starts at the glyph's origin, so the scaled offset comes off the quad's corner. A quad
  // 20 wide for a glyph 40 wide gives scale 0.5, half the font's base size.
  batch.DrawTextRun(*q.GlyphFont, std::string_view(utf8, n), q.Bounds.Min() - g.Offset * scale,
                    scale * q.GlyphFont->BaseSize(), q.Tints[0]);
}

bool Invisible(const UiQuad& q) {
  for (const Color& tint : q.Tints)
    if (tint.a > 0.0f) return false;
  // A clear fill still counts as visible when its outline has both width and alpha.
  return q.OutlineWidth <= 0.0f || q.Outline.a <= 0.0f;
}

} // namespace

void Graphic::OnEnable() { RectTransform::AttachPart<Graphic>(*this); }

void Graphic::OnDisable() { RectTransform::DetachPart<Graphic>(*this); }

RectTransform& Graphic::Rect() const { return RectTransform::Of(GetGameObject()); }

const UiMesh& Graphic::BuildMesh(const RectTransform& rect) {
  _mesh.Clear();
  PopulateMesh(_mesh, rect);
  if (!OnModifyMesh.Empty()) OnModifyMesh.Raise(_mesh);
  return _mesh;
}

void Graphic::Draw(ScreenBatch& batch, const RectTransform& rect) {
  BuildMesh(rect);
  for (const UiQuad& q : _mesh.Quads) SubmitQuad(batch, q);
}

void SubmitQuad(ScreenBatch& batch, const UiQuad& q) {
  // Clear hit areas (a slider's grab zone) take pointers but draw nothing.
  if (q.Bounds.Empty() || Invisible(q)) return;
  switch (q.Kind) {
  case UiQuadKind::Shape:
    // Only a uniform tint takes the rounded-rectangle call; differing corner tints go out as a
    // plain quad on the white texture, without radius or outline.
    if (q.UniformTint())
      batch.DrawRoundedRect(q.Bounds, RectStyle{q.Tints[0], q.CornerRadius, q.OutlineWidth, q.Outline});
    else
      batch.DrawQuad(*Texture::White(), Corners(q));
    break;
  case UiQuadKind::Sprite:
    if (q.SpriteTexture) batch.DrawQuad(*q.SpriteTexture, Corners(q));
    break;
  case UiQuadKind::Glyph:
    if (q.GlyphFont) SubmitGlyph(batch, q);
    break;
  }
}

} // namespace Engine
