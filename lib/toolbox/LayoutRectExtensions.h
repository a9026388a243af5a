#pragma once
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace Kiv::Toolbox {

class LayoutRectExtensions {
public:
  // Gives the rectangle this width and height in canvas units with its current anchors.
  // Stretched anchors take the parent's size from the last layout pass. Negative sizes
  // read as 0.
  static Engine::RectTransform& SetSize(Engine::RectTransform& rect, float width, float height);

  // The rectangle's pivot on screen in pixels (origin bottom-left), as of the last layout
  // pass. Every canvas draws in screen space, camera canvases included, so this is where it
  // shows whichever camera looks at the scene.
  static glm::vec2 GetScreenPosition(const Engine::RectTransform& rect);
};

} // namespace Kiv::Toolbox
