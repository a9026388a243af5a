/*
 * Resizes a rectangle one axis at a time and finds its pivot on screen.
 */
#include "lib/toolbox/LayoutRectExtensions.h"

#include <algorithm>

namespace Kiv::Toolbox {

Engine::RectTransform& LayoutRectExtensions::SetSize(Engine::RectTransform& rect, float width, float height) {
  rect.SetSizeWithCurrentAnchors(0, std::max(width, 0.0f));
  rect.SetSizeWithCurrentAnchors(1, std::max(height, 0.0f));
  return rect;
}

glm::vec2 LayoutRectExtensions::GetScreenPosition(const Engine::RectTransform& rect) {
  const Engine::Rect& area = rect.GetRect();
  // The pivot is a fraction of the size: Min (10, 20), Size (100, 50) and pivot (0.5, 0.5) give
  // (60, 45).
  return rect.ToScreen(area.Min() + rect.pivot * area.Size());
}

} // namespace Kiv::Toolbox
