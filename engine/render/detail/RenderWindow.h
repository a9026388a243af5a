#pragma once
#include <SDL.h>

namespace Engine::Detail {

// The platform's side of the renderer: its window (null when headless) and the window events
// that change the drawable size (resizes, display changes).
SDL_Window* RenderWindow();
void RenderHandleEvent(const SDL_Event& event);

} // namespace Engine::Detail
