#pragma once

namespace Engine {

/// Application-level requests that the runner acts on between frames.
class Application {
public:
  /// Asks the runner to end the run after this frame.
  static void Quit() { _quitRequested = true; }
  /// True once Quit was called.
  static bool IsQuitRequested() { return _quitRequested; }
  /// Forgets a quit request (a new run).
  static void ResetQuit() { _quitRequested = false; }
  /// True for --headless runs: no window, no GL, no audio device.
  static bool IsHeadless() { return _headless; }
  /// Set by the runner from --headless before anything starts.
  static void SetHeadless(bool headless) { _headless = headless; }

private:
  static inline bool _quitRequested = false;
  static inline bool _headless = false;
};

} // namespace Engine
