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

struct RectStyle {
  Color Fill = Colors::White;
  float CornerRadius = 0.0f; // pixels; edges are anti-aliased
  float OutlineWidth = 0.0f; // pixels, drawn inside the edge
  Color Outline = Colors::Black;
};

struct QuadCorner {
  glm::vec2 Position{0.0f}; // screen pixels
  glm::vec2 UV{0.0f};       // image coordinates (0, 0 top-left)
  Color Tint = Colors::White;
};

// The 2D screen layer: everything submitted during a frame is drawn over the 3D view in
// submission order, then forgotten. Positions are screen pixels from the bottom-left, y up.
// Textures and fonts must outlive the frame they were submitted in. Without a window,
// submissions are ignored.
class ScreenBatch {
public:
  void DrawRect(const Rect& rect, const Color& color);
  void DrawRoundedRect(const Rect& rect, const RectStyle& style);
  // uv: the part of the texture, in image coordinates.
  void DrawTexture(Texture& texture, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                   const Color& tint = Colors::White);
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint = Colors::White);
  // Any quad (rotated, skewed, per-corner tints): bottom-left, bottom-right, top-right, top-left.
  void DrawQuad(Texture& texture, const std::array<QuadCorner, 4>& corners);
  // Text whose measured box (Font::Measure) has its bottom-left corner at position.
  void DrawText(const Font& font, std::string_view utf8, const glm::vec2& position, float pixelSize,
                const Color& color);
  // One line from a pen on the baseline; returns the advance, so runs can be chained.
  float DrawTextRun(const Font& font, std::string_view utf8, const glm::vec2& baseline, float pixelSize,
                    const Color& color);

  // Clip everything after this to the rectangle (intersected with the current clip).
  void PushClipRect(const Rect& rect);
  void PopClipRect();
  bool Clipping() const { return !_clips.empty(); }
  Rect CurrentClip() const { return _clips.empty() ? Rect{} : _clips.back(); }

  // Whether submissions are kept (a window exists); set by the render system.
  void SetRecording(bool recording) { _recording = recording; }
  bool Recording() const { return _recording; }
  void Clear();

  struct Vertex {
    glm::vec2 Position;
    glm::vec2 UV;
    glm::u8vec4 Fill;
    glm::u8vec4 Outline;
    glm::vec4 Shape;  // pixel offset from the rect centre (xy), half size (zw)
    glm::vec4 Params; // corner radius, outline width, mode (0 shape, 1 texture, 2 text), unused
  };
  struct Command {
    Texture* Tex; // null: shapes only so far
    bool Clipped;
    Rect Clip;
    uint32_t FirstQuad;
    uint32_t QuadCount;
  };
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<Command>& Commands() const { return _commands; }
  size_t QuadCount() const { return _vertices.size() / 4; }

private:
  enum class Mode { Shape, Texture, Text };
  bool Culled(const Rect& bounds) const;
  void BeginQuad(Texture* texture, Mode mode);
  void PushQuad(const std::array<Vertex, 4>& quad);
  void PushRect(const Rect& rect, const Rect& uv, const Color& fill, Mode mode, const RectStyle* style);

  std::vector<Vertex> _vertices;
  std::vector<Command> _commands;
  std::vector<Rect> _clips;
  bool _recording = false;
};

} // namespace Engine
