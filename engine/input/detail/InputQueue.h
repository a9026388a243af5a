#pragma once
#include "engine/input/GamepadAxis.h"
#include "engine/input/detail/GamepadState.h"
#include "engine/input/detail/KeyboardState.h"
#include "engine/input/detail/PointerRouter.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace Engine {

struct QueuedInput {
  enum class Kind : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    GamepadAxis,
    GamepadRelease,
    Cancel
  };
  Kind Type = Kind::Cancel;
  int PointerId = 0;
  glm::vec2 Position{0.0f};
  SDL_Scancode Scancode = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode Key = SDLK_UNKNOWN;
  Engine::GamepadAxis Axis = Engine::GamepadAxis::LeftX;
  float Value = 0.0f;
};

// Input events wait here until the frame's dispatch, so every component sees the same state
// for a whole frame. Buffers keep their capacity: steady frames do not allocate.
class InputQueue {
public:
  InputQueue();
  void Push(const QueuedInput& input);
  // Applies what was queued before the call; events pushed meanwhile wait for the next one.
  void Dispatch(PointerRouter& router, KeyboardState& keys, GamepadState& pads);
  size_t Pending() const { return _pending.size(); }

private:
  static void Apply(const QueuedInput& input, PointerRouter& router, KeyboardState& keys, GamepadState& pads);
  std::vector<QueuedInput> _pending;
  std::vector<QueuedInput> _running;
};

} // namespace Engine
