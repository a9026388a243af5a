#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class Canvas;
class ScreenBatch;
class IUiPointerTarget;

namespace Phases {
/// Inside Render, before the screen layer is drawn: UI layout, then drawing.
struct UiRender {};
} // namespace Phases

/// Runs every enabled canvas: layout once per frame, drawing when there is a window (headless
/// frames build no quads), and pointer routing. It is
/// a pointer handler at PointerPriority::Ui: a pointer that goes down on an interactable
/// element is taken by it; anything else goes on to world input.
class UiSystem {
public:
  /// Adds the frame phase and the pointer handler when missing. Canvases do it when they are
  /// enabled; call it again after Runtime::Reset if canvases outlive it.
  static void Install();

  /// Lays out every enabled canvas, in sorting order, and draws them on the renderer's screen
  /// when it records (a window exists).
  static void RunFrame();
  /// Lays out every root canvas for a screen of this size in pixels, sorting them first.
  static void LayoutAll(glm::vec2 screen);
  /// Draws every root canvas in sorting order.
  static void DrawAll(ScreenBatch& batch);
  /// The element a pointer at this screen point (pixels) would go to; null lets it through.
  static IUiPointerTarget* Raycast(glm::vec2 screenPoint);

  /// Enabled canvases, nested ones included, in sorting order as of the last layout.
  static const std::vector<Canvas*>& Canvases();
  /// Adds an enabled canvas (and installs the system); a second call does nothing.
  static void Register(Canvas& canvas);
  /// Removes a canvas.
  static void Unregister(Canvas& canvas);
};

} // namespace Engine
