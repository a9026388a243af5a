#pragma once
#include <functional>

namespace Engine {

/// The UI's sound hooks: the UI knows no audio, so the game installs what a click plays.
class UiSounds {
public:
  /// Installs what a click plays; empty plays nothing.
  static void SetClick(std::function<void()> play);
  /// Runs the installed click, if any (buttons and toggles call it on a press).
  static void PlayClick();
};

} // namespace Engine
