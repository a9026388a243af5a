#pragma once
#include "content/run/CampBounds.h"
#include "engine/core/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Content {

// How far the dig camera stands from the hero (metres) so that at least minColumns cells
// (one cell is one metre) fit across the screen: never nearer than baseDistance, and further
// back on narrow screens. An aspect of zero or less keeps baseDistance.
float DigCameraDistance(float fieldOfViewDegrees, float aspect, float minColumns, float baseDistance);

// The highest the camera may stand, looking along +z from `distance` in front of the cave
// plane, so that the view's top edge on that plane stays at or below viewTop.
float DigCameraHighest(float fieldOfViewDegrees, float distance, float viewTop);

// Keeps the dig camera's follow distance fitted to the screen's shape, so a phone held upright
// still sees the shaft, the camp and the pad, and keeps the view's top edge on the camp's
// ceiling: the hero can fly up to the screen's edge, and no sky shows above where it can go.
class DigCameraFit : public Engine::Component {
public:
  // Editor-set.
  Engine::VirtualCamera* virtualCamera = nullptr;
  float minColumns = 9.5f;    // cells across the screen, with half a cell to spare
  float baseDistance = 12.0f; // metres, on a landscape screen
  float viewTop = CampCeilingY;

  void Update() override;
};

} // namespace Content
