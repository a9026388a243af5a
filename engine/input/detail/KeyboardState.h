#pragma once
#include <SDL.h>
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

// Which keys are held, and which went down or up in the current frame. A frame starts when
// the queued input events are dispatched, so "pressed this frame" holds from then until the
// next frame's dispatch.
class KeyboardState {
public:
  void BeginFrame() { ++_frame; }
  void Press(SDL_Scancode scancode, SDL_Keycode key);
  void Release(SDL_Scancode scancode, SDL_Keycode key);
  void ReleaseAll();

  bool Held(SDL_Scancode scancode) const;
  bool Pressed(SDL_Scancode scancode) const;
  bool Released(SDL_Scancode scancode) const;
  bool Held(SDL_Keycode key) const;
  bool Pressed(SDL_Keycode key) const;
  bool Released(SDL_Keycode key) const;

  // Arrow keys or WASD (by position, so other layouts work too); length at most 1, y up.
  glm::vec2 Direction() const;

private:
  struct Key {
    bool Held = false;
    uint64_t PressedFrame = 0;
    uint64_t ReleasedFrame = 0;
    SDL_Keycode Code = SDLK_UNKNOWN; // the key this position produced last
  };
  const Key* Find(SDL_Keycode key) const;
  template <typename Test> bool AnyWith(SDL_Keycode key, Test test) const;

  std::array<Key, SDL_NUM_SCANCODES> _keys{};
  uint64_t _frame = 1;
};

} // namespace Engine
