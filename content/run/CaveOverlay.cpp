/*
 * Draws the cave generator's debug labels over the dig view as screen text and dots. Visibility is
 * the generator's own debug flag, so no second switch here can drift from it. Each late update
 * projects the labels through the main camera, sizes them by the pixels one cell covers and draws
 * into the screen batch, which must be recording. This component rebuilds the labels only when it
 * is switched on.
 */
#include "content/run/CaveOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBatch.h"
#include "gameplay/cave/CaveGenerator.h"

#include <algorithm>

namespace Content {
namespace {
using Kind = Gameplay::CaveDebugLabels::Kind;

constexpr Engine::Color CellText{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Engine::Color RoomText{1.0f, 0.86f, 0.2f, 1.0f};
constexpr Engine::Color RoomBackground{0.05f, 0.05f, 0.1f, 0.75f};
constexpr Engine::Color DepositDot{0.2f, 1.0f, 0.9f, 1.0f};

// Text sizes follow the zoom: a cell label takes a third of a cell, a room number half.
struct Sizes {
  float Cell, Room, Dot;
};
// At 40 pixels a cell the sizes are 12, 20 and 7.2; at 20 pixels the lower limits take over with
// 9, 14 and 5, so text stays legible when zoomed out.
Sizes SizesFor(float pixelsPerCell) {
  return {std::clamp(0.3f * pixelsPerCell, 9.0f, 22.0f), std::clamp(0.5f * pixelsPerCell, 14.0f, 36.0f),
          std::clamp(0.18f * pixelsPerCell, 5.0f, 14.0f)};
}

class Projector {
public:
  explicit Projector(const Engine::Camera& camera)
      : _viewProjection(camera.ViewProjectionMatrix()), _pixels(camera.PixelRect()) {}

  // False behind the camera.
  bool ToScreen(const glm::vec3& world, glm::vec2& screen) const {
    const glm::vec4 clip = _viewProjection * glm::vec4(world, 1.0f);
    // With w at zero or less the divide below would fail or mirror the point; screen is left
    // unwritten, so callers must check the result first.
    if (clip.w <= 0.0f) return false;
    const glm::vec2 viewport = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
    screen = _pixels.Min() + viewport * _pixels.Size();
    return true;
  }
  bool OnScreen(const glm::vec2& screen, float margin) const {
    return screen.x > _pixels.X - margin && screen.y > _pixels.Y - margin &&
           screen.x < _pixels.X + _pixels.Width + margin && screen.y < _pixels.Y + _pixels.Height + margin;
  }

private:
  glm::mat4 _viewProjection;
  Engine::Rect _pixels;
};
} // namespace

bool CaveOverlay::IsVisible() const { return generator && generator->settings.debugEnabled; }

void CaveOverlay::SetVisible(bool visible) {
  if (!generator) return;
  generator->settings.debugEnabled = visible;
  if (visible) generator->BuildDebugLabels();
}

void CaveOverlay::LateUpdate() {
  Engine::ScreenBatch& batch = Engine::RenderSystem::Screen();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!IsVisible() || !camera || !batch.Recording()) return;
  const Projector projector(*camera);
  glm::vec2 origin, right;
  // Two points one unit apart at the labels' depth measure a cell in pixels. If either is behind
  // the camera, nothing is drawn this frame.
  if (!projector.ToScreen(glm::vec3(0.0f, 0.0f, Gameplay::CaveDebugLabels::LabelDepth), origin) ||
      !projector.ToScreen(glm::vec3(1.0f, 0.0f, Gameplay::CaveDebugLabels::LabelDepth), right))
    return;
  const Sizes size = SizesFor(glm::length(right - origin));
  const Engine::Font& regular = *Engine::Font::Regular();
  const Engine::Font& bold = *Engine::Font::Bold();
  // Digits share one advance, so a number's width is its length times a digit's.
  const float cellDigit = regular.LineWidth("0", size.Cell);
  const float roomDigit = bold.LineWidth("0", size.Room);

  for (const Gameplay::CaveDebugLabels::Label& label : generator->DebugLabels().Labels()) {
    glm::vec2 at;
    // The margin keeps labels whose centre is just outside the view while their edge may still
    // show.
    if (!projector.ToScreen(label.Position, at) || !projector.OnScreen(at, size.Room * 2.0f)) continue;
    const auto length = static_cast<float>(label.Length);
    switch (label.LabelKind) {
    case Kind::CellLabel:
      // Low in the cell, so the room number above it leaves it readable.
      batch.DrawText(regular, label.View(), at - glm::vec2(length * cellDigit * 0.5f, size.Cell), size.Cell, CellText);
      break;
    case Kind::Deposit:
      batch.DrawRoundedRect({at.x + size.Dot, at.y + size.Dot, size.Dot, size.Dot}, {DepositDot, size.Dot * 0.5f});
      break;
    case Kind::RoomNumber: {
      const glm::vec2 text{length * roomDigit, bold.LineHeight(size.Room)};
      const glm::vec2 corner = at - text * 0.5f;
      const float pad = size.Room * 0.2f;
      // With a room size of 20 the pad is 4: the box grows by 8 across and 4 in height while its
      // corner moves by 4 and 2, so the number stays centred.
      batch.DrawRoundedRect({corner.x - pad, corner.y - pad * 0.5f, text.x + 2.0f * pad, text.y + pad},
                            {RoomBackground, pad});
      batch.DrawText(bold, label.View(), corner, size.Room, RoomText);
      break;
    }
    }
  }
}

} // namespace Content
