#pragma once
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Texture;
struct Sprite;

/// How DrawRoundedRect fills and outlines a rectangle.
struct RectStyle {
  Color Fill = Colors::White;    ///< the inside
  float CornerRadius = 0.0f;     ///< pixels; edges are anti-aliased
  float OutlineWidth = 0.0f;     ///< pixels, drawn inside the edge
  Color Outline = Colors::Black; ///< the outline's colour
};

/// One corner of a free quad for DrawQuad.
struct QuadCorner {
  glm::vec2 Position{0.0f};   ///< screen pixels
  glm::vec2 UV{0.0f};         ///< image coordinates (0, 0 top-left)
  Color Tint = Colors::White; ///< multiplies the texture, blended across the quad
};

/// The 2D screen layer: everything submitted during a frame is drawn over the 3D view in
/// submission order, then forgotten. Positions are screen pixels from the bottom-left, y up.
/// Textures and fonts must outlive the frame they were submitted in. Without a window,
/// submissions are ignored.
class ScreenBatch {
public:
  /// A solid rectangle, in pixels.
  void DrawRect(const Rect& rect, const Color& color);
  /// A rectangle with rounded corners and an inner outline, in pixels.
  void DrawRoundedRect(const Rect& rect, const RectStyle& style);
  /// rect in pixels; uv: the part of the texture, in image coordinates.
  void DrawTexture(Texture& texture, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                   const Color& tint = Colors::White);
  /// The sprite's part of its atlas stretched over rect (pixels).
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint = Colors::White);
  /// Any quad (rotated, skewed, per-corner tints): bottom-left, bottom-right, top-right, top-left.
  void DrawQuad(Texture& texture, const std::array<QuadCorner, 4>& corners);
  /// Text whose measured box (Font::Measure) has its bottom-left corner at position (pixels);
  /// lines break at '\n'.
  void DrawText(const Font& font, std::string_view utf8, const glm::vec2& position, float pixelSize,
                const Color& color);
  /// One line from a pen on the baseline; returns the advance in pixels, so runs can be chained.
  float DrawTextRun(const Font& font, std::string_view utf8, const glm::vec2& baseline, float pixelSize,
                    const Color& color);

  /// Clip everything after this to the rectangle (intersected with the current clip).
  void PushClipRect(const Rect& rect);
  /// Goes back to the clip before the last push; an extra pop does nothing.
  void PopClipRect();
  /// True while a clip rectangle is pushed.
  bool Clipping() const { return !_clips.empty(); }
  /// The clip in force, in pixels; empty when not clipping.
  Rect CurrentClip() const { return _clips.empty() ? Rect{} : _clips.back(); }

  /// Whether submissions are kept (a window exists); set by the render system.
  void SetRecording(bool recording) { _recording = recording; }
  /// True when submissions are kept.
  bool Recording() const { return _recording; }
  /// Forgets the frame's submissions and clips, keeping the buffers.
  void Clear();

  /// Textures one draw run can read; a run changes only when a quad needs one more.
  static constexpr size_t MaxTextures = 8;

  /// One corner as the screen shader reads it.
  struct Vertex {
    glm::vec2 Position;  ///< screen pixels
    glm::vec2 UV;        ///< image coordinates
    glm::u8vec4 Fill;    ///< fill or tint, 0..255
    glm::u8vec4 Outline; ///< outline colour, 0..255
    glm::vec4 Shape;     ///< pixel offset from the rect centre (xy), half size (zw)
    glm::vec4 Params;    ///< corner radius, outline width, mode (0 shape, 1 texture, 2 text), texture slot
    glm::vec4 Clip;      ///< whole pixels kept: x, y from, x, y to (exclusive)
  };
  /// A run of quads drawn in one call: clips travel with the vertices, and each quad reads
  /// one of the run's textures.
  struct Command {
    std::array<Texture*, MaxTextures> Textures{}; ///< by slot
    uint32_t TextureCount = 0;                    ///< slots in use; 0 for shapes only
    uint32_t FirstQuad = 0;                       ///< the run's first quad
    uint32_t QuadCount = 0;                       ///< quads in the run
  };
  /// Four per quad, in submission order.
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  /// The draw runs, in submission order.
  const std::vector<Command>& Commands() const { return _commands; }
  /// Quads submitted this frame.
  size_t QuadCount() const { return _vertices.size() / 4; }

private:
  enum class Mode { Shape, Texture, Text };
  bool Culled(const Rect& bounds) const;
  // The slot the quad's texture takes in the current run, starting a run when it is full.
  float BeginQuad(Texture* texture);
  void PushQuad(std::array<Vertex, 4>& quad, float slot);
  void PushRect(const Rect& rect, const Rect& uv, const Color& fill, Mode mode, const RectStyle* style,
                Texture* texture);

  std::vector<Vertex> _vertices;
  std::vector<Command> _commands;
  std::vector<Rect> _clips;
  bool _recording = false;
};

} // namespace Engine
