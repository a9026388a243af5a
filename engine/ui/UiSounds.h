#pragma once
#include <functional>

namespace Engine {

// The UI's sound hooks: the UI knows no audio, so the game installs what a click plays.
class UiSounds {
public:
  // Empty plays nothing.
  static void SetClick(std::function<void()> play);
  static void PlayClick();
};

} // namespace Engine
