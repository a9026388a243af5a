#pragma once
#include <SDL.h>

namespace Engine::Detail {

// The platform's side of the debug panel, for the runner's event pump. True when the panel
// takes the event (the toggle, or a press, key or text aimed at the open panel): keep it from
// the game. Releases and moves always go on to the game, so nothing stays held there.
bool DebugPanelHandleEvent(const SDL_Event& event);

} // namespace Engine::Detail
