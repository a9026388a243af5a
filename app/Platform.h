#pragma once
#include "app/Options.h"

namespace Engine {
struct RenderSettings;
}

namespace App {

// Window, GL, input (gamepads included) and audio for a run: a window when a display exists,
// otherwise (or with --headless) the null renderer, no gamepads and no audio device. The
// window opens where the last windowed run left it (WindowPlace.h) and is remembered as it closes.
class Platform {
public:
  explicit Platform(const Options& options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  bool Headless() const { return _headless; }
  // Pumps window and input events; false once the window was closed.
  bool PumpEvents();
  // Keeps windowed frames at the target frame rate when vsync does not.
  void PaceFrame(double frameSeconds) const;

private:
  void Open(const Options& options);
  void PlaceWindow(const Options& options, Engine::RenderSettings& settings);
  // Safe after a partial Open: a failed start-up closes what it opened.
  void Close();

  bool _headless;
  bool _displaysOpen = false;
};

} // namespace App
