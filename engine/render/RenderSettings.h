#pragma once
#include <string>

namespace Engine {

struct RenderSettings {
  // No window and no GL: every draw is a no-op, sizes are still reported.
  bool Headless = false;
  int Width = 1280;
  int Height = 720;
  std::string Title = "Driller";
  bool VSync = true;
  // A window that is never shown (render tests and tools draw offscreen).
  bool Hidden = false;
};

} // namespace Engine
