#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class Canvas;
class ScreenBatch;
class IUiPointerTarget;

namespace Phases {
struct UiRender {}; // inside Render, before the screen layer is drawn: UI layout, then drawing
} // namespace Phases

// Runs every enabled canvas: layout and drawing once per frame, and pointer routing. It is
// a pointer handler at PointerPriority::Ui: a pointer that goes down on an interactable
// element is taken by it; anything else goes on to world input.
class UiSystem {
public:
  // Adds the frame phase and the pointer handler when missing. Canvases do it when they are
  // enabled; call it again after Runtime::Reset or Input::Reset if canvases outlive those.
  static void Install();

  // Both passes for every enabled canvas, in sorting order.
  static void RunFrame();
  static void LayoutAll(glm::vec2 screen);
  static void DrawAll(ScreenBatch& batch);
  // The element a pointer at this screen point would go to.
  static IUiPointerTarget* Raycast(glm::vec2 screenPoint);

  static const std::vector<Canvas*>& Canvases();
  static void Register(Canvas& canvas);
  static void Unregister(Canvas& canvas);
};

} // namespace Engine
