#pragma once
#include "engine/render/FrameImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

#include <filesystem>
#include <glm/glm.hpp>

namespace Engine {

class ScreenBatch;

// The renderer's facade for the runner. Initialize opens the window and GL context (or, with
// Headless, the null renderer) and adds the drawing sub-phases (RenderPhases.h) to the frame
// loop's Render phase; call it after Runtime::Reset, which rebuilds the frame loop. Before
// Initialize the renderer behaves as headless at 1280x720.
class RenderSystem {
public:
  // False, with the reason in the log, when no window or GL 3.3 context can be had.
  static bool Initialize(const RenderSettings& settings = {});
  static void Shutdown();

  static bool IsHeadless();
  // Drawable pixels (headless: the configured size).
  static glm::ivec2 ScreenSize();
  // Drawable pixels per window point: 2 on a "retina" display, else 1.
  static float DpiScale();
  // The display's dots per inch, 96 when unknown.
  static float DisplayDpi();

  // Adds the sub-phases when missing (Initialize does it; tests after Runtime::Reset may too).
  static void InstallPhases();
  // The three sub-phases, callable directly to draw a frame outside the frame loop.
  static void DrawWorld();
  static void DrawScreen();
  static void Present();
  static void RenderFrame();

  // The frame's 2D layer; drawn and emptied by DrawScreen.
  static ScreenBatch& Screen();
  // The last completed frame.
  static const RenderStats& Stats();

  // The last rendered frame. False (and logged) without a window or when writing fails.
  static bool ReadPixels(FrameImage& out);
  static bool SaveScreenshot(const std::filesystem::path& path);
};

} // namespace Engine
