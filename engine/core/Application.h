#pragma once

namespace Engine {

// Application-level requests that the runner acts on between frames.
class Application {
public:
  static void Quit() { _quitRequested = true; }
  static bool IsQuitRequested() { return _quitRequested; }
  static void ResetQuit() { _quitRequested = false; }
  // True for --headless runs: no window, no GL, no audio device.
  static bool IsHeadless() { return _headless; }
  static void SetHeadless(bool headless) { _headless = headless; }

private:
  static inline bool _quitRequested = false;
  static inline bool _headless = false;
};

} // namespace Engine
