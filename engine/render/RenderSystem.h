#pragma once
#include "engine/render/FrameImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

#include <filesystem>
#include <glm/glm.hpp>

namespace Engine {

class ScreenBatch;

/// The renderer's facade for the runner. Initialize opens the window and GL context (or, with
/// Headless, the null renderer) and adds the drawing sub-phases (RenderPhases.h) to the frame
/// loop's Render phase; call it after Runtime::Reset, which rebuilds the frame loop. Before
/// Initialize the renderer behaves as headless at 1280x720.
class RenderSystem {
public:
  /// False, with the reason in the log, when no window or GL 3.3 context can be had.
  static bool Initialize(const RenderSettings& settings = {});
  /// Closes the window and releases every GPU resource; the CPU data stays.
  static void Shutdown();

  /// True without a window: the null renderer.
  static bool IsHeadless();
  /// Drawable pixels (headless: the configured size).
  static glm::ivec2 ScreenSize();
  /// Drawable pixels per window point: 2 on a "retina" display, else 1.
  static float DpiScale();
  /// The display's dots per inch, 96 when unknown.
  static float DisplayDpi();

  /// Adds the sub-phases when missing (Initialize does it; tests after Runtime::Reset may too).
  static void InstallPhases();
  /// The three sub-phases, callable directly to draw a frame outside the frame loop.
  static void DrawWorld();
  /// Draws and empties the 2D layer.
  static void DrawScreen();
  /// Shows the frame and publishes its stats.
  static void Present();
  /// DrawWorld, DrawScreen and Present in a row.
  static void RenderFrame();

  /// The frame's 2D layer; drawn and emptied by DrawScreen.
  static ScreenBatch& Screen();
  /// The last completed frame.
  static const RenderStats& Stats();

  /// The last rendered frame's pixels. False (and logged) without a window or when frames are
  /// not kept (RenderSettings::KeepFrames).
  static bool ReadPixels(FrameImage& out);
  /// Writes the last rendered frame as a PNG, atomically; false (logged) as ReadPixels, or when
  /// the file cannot be written.
  static bool SaveScreenshot(const std::filesystem::path& path);
};

} // namespace Engine
