#pragma once
#include <SDL.h>

namespace Engine::Detail {

// The platform's side of Input, for the runner's event pump.
// Before SDL_Init: mouse clicks must not also arrive as fingers. Fingers may still send
// emulated mouse events for other consumers (the debug panel); Input ignores those.
void ConfigureInputHints();
// Queues what the event means for Input (see Input.h); other events are ignored. Gamepads
// plugged in (also those already there when the subsystem starts) are opened here.
void HandleInputEvent(const SDL_Event& event);
// SDL's game controller subsystem, for a windowed run; false (and logged) when it cannot start,
// which leaves the game without gamepads but otherwise whole. Closing closes every open pad.
bool OpenGamepads();
void CloseGamepads();

} // namespace Engine::Detail
