#pragma once
#include "engine/platform/debug/ThreeFingerTap.h"

#include <SDL.h>

namespace Engine {

// What opens and closes the debug panel: F1, the key left of 1 (backquote on US layouts,
// matched by position so every layout has it), or a three-finger tap.
class DebugPanelToggle {
public:
  // True when the event toggles the panel. While the panel takes text, the backquote key
  // types instead.
  bool Observe(const SDL_Event& event, bool typingText);
  // Forgets held fingers (focus loss, restarts).
  void Reset() { _tap.Reset(); }

private:
  ThreeFingerTap _tap;
};

} // namespace Engine
