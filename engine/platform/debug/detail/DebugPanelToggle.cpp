#include "engine/platform/debug/detail/DebugPanelToggle.h"

namespace Engine {
namespace {
bool IsToggleKey(const SDL_KeyboardEvent& key, bool typingText) {
  if (key.repeat) return false;
  if (key.keysym.sym == SDLK_F1) return true;
  return !typingText && key.keysym.scancode == SDL_SCANCODE_GRAVE;
}
} // namespace

bool DebugPanelToggle::Observe(const SDL_Event& event, bool typingText) {
  switch (event.type) {
  case SDL_KEYDOWN:
    return IsToggleKey(event.key, typingText);
  case SDL_FINGERDOWN:
    // Fingers that SDL makes up from the mouse are not a hand on the screen.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
    return _tap.Down(event.tfinger.touchId, event.tfinger.fingerId, event.tfinger.timestamp);
  case SDL_FINGERUP:
    _tap.Up(event.tfinger.touchId, event.tfinger.fingerId);
    return false;
  case SDL_WINDOWEVENT:
    // The matching finger ups may never arrive while another window has focus.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _tap.Reset();
    return false;
  default:
    return false;
  }
}

} // namespace Engine
