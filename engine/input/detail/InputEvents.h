#pragma once
#include <SDL.h>

namespace Engine::Detail {

// The platform's side of Input, for the runner's event pump.
// Before SDL_Init: mouse clicks must not also arrive as fingers. Fingers may still send
// emulated mouse events for other consumers (the debug panel); Input ignores those.
void ConfigureInputHints();
// Queues what the event means for Input (see Input.h); other events are ignored.
void HandleInputEvent(const SDL_Event& event);

} // namespace Engine::Detail
