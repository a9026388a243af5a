#pragma once
#include "engine/core/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Content {

// How far the dig camera stands from the hero (metres) so that at least minColumns cells
// (one cell is one metre) fit across the screen: never nearer than baseDistance, and further
// back on narrow screens. An aspect of zero or less keeps baseDistance.
float DigCameraDistance(float fieldOfViewDegrees, float aspect, float minColumns, float baseDistance);

// Keeps the dig camera's follow distance fitted to the screen's shape, so a phone held upright
// still sees the shaft, the camp and the pad.
class DigCameraFit : public Engine::Component {
public:
  // Editor-set.
  Engine::VirtualCamera* virtualCamera = nullptr;
  float minColumns = 9.5f;    // cells across the screen, with half a cell to spare
  float baseDistance = 12.0f; // metres, on a landscape screen

  void Update() override;
};

} // namespace Content
