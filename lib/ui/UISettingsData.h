#pragma once
#include "engine/core/Template.h"
#include "lib/ui/UIScreenConfigData.h"

#include <vector>

namespace Kiv::UiFramework {

// A scene's screens: the canvas they live under and the screens in drawing order (later
// entries draw on top).
struct UISettingsData {
  const Engine::Template* CanvasRoot = nullptr;
  float PlaneDistance = 0.35f; // from the camera, when the frame is given one
  std::vector<UIScreenConfigData> screens;

  const std::vector<UIScreenConfigData>& Screens() const { return screens; }
};

} // namespace Kiv::UiFramework
