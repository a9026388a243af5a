#pragma once
#include <cstdint>

namespace Engine {

/// What one frame cost. All zero in headless mode, where nothing is drawn.
struct RenderStats {
  int DrawCalls = 0;     ///< GL draw calls, every pass
  int Batches = 0;       ///< instanced mesh batches
  int MeshInstances = 0; ///< mesh renderers drawn
  int Culled = 0;        ///< mesh renderers outside a camera's view, summed over the cameras
  int Particles = 0;     ///< particles drawn
  int LineVertices = 0;  ///< lines and trails
  int ScreenQuads = 0;   ///< 2D layer
  int Cameras = 0;       ///< cameras that drew
  /// CPU time spent submitting the frame: DrawWorld and DrawScreen, not the swap.
  float SubmitMicroseconds = 0.0f;
  uint64_t Frame = 0; ///< frames presented so far
};

} // namespace Engine
