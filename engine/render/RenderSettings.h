#pragma once
#include <optional>
#include <string>

namespace Engine {

/// How RenderSystem::Initialize opens the renderer.
struct RenderSettings {
  /// No window and no GL: every draw is a no-op, sizes are still reported.
  bool Headless = false;
  int Width = 1280; ///< window width in pixels
  int Height = 720; ///< window height in pixels
  /// The window's top-left corner in screen coordinates; none centres it on the first display.
  std::optional<int> X;
  std::optional<int> Y;
  std::string Title = "Driller"; ///< the window's title
  bool VSync = true;             ///< wait for the display's refresh when presenting
  /// A window that is never shown (render tests and tools draw offscreen); it keeps its frames.
  bool Hidden = false;
  /// Draw each frame into an off-screen frame that stays readable after the swap, for
  /// ReadPixels and SaveScreenshot; otherwise frames go straight to the window, which saves a
  /// copy of every frame.
  bool KeepFrames = false;
};

} // namespace Engine
