/*
 * Tracks keys by scancode and stamps each change with the number of the frame it happened in.
 * Pressed and Released compare that stamp with the current frame, so nothing has to be reset
 * between frames, and a key tapped within one frame reads as both. Lookups by key code search the
 * positions for the code each last produced.
 */
#include "engine/input/detail/KeyboardState.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {
bool Valid(SDL_Scancode s) { return s > SDL_SCANCODE_UNKNOWN && s < SDL_NUM_SCANCODES; }
} // namespace

void KeyboardState::Press(SDL_Scancode scancode, SDL_Keycode key) {
  if (!Valid(scancode)) return;
  Key& k = _keys[scancode];
  k.Code = key;
  // A repeated down for a held key stops here, so Pressed is true only in the first frame.
  if (k.Held) return;
  k.Held = true;
  k.PressedFrame = _frame;
}

void KeyboardState::Release(SDL_Scancode scancode, SDL_Keycode key) {
  if (!Valid(scancode)) return;
  Key& k = _keys[scancode];
  k.Code = key;
  if (!k.Held) return;
  k.Held = false;
  k.ReleasedFrame = _frame;
}

// Stamps only keys that were held, so idle keys do not report a release.
void KeyboardState::ReleaseAll() {
  for (Key& k : _keys) {
    if (!k.Held) continue;
    k.Held = false;
    k.ReleasedFrame = _frame;
  }
}

bool KeyboardState::Held(SDL_Scancode s) const { return Valid(s) && _keys[s].Held; }
bool KeyboardState::Pressed(SDL_Scancode s) const { return Valid(s) && _keys[s].PressedFrame == _frame; }
bool KeyboardState::Released(SDL_Scancode s) const { return Valid(s) && _keys[s].ReleasedFrame == _frame; }

// Several positions can produce the same key (both Enter keys, layouts that repeat a letter).
template <typename Test> bool KeyboardState::AnyWith(SDL_Keycode key, Test test) const {
  // Untouched positions carry SDLK_UNKNOWN, as do keys without a code, so it can't identify a key.
  if (key == SDLK_UNKNOWN) return false;
  for (const Key& k : _keys)
    if (k.Code == key && test(k)) return true;
  return false;
}

bool KeyboardState::Held(SDL_Keycode key) const {
  return AnyWith(key, [](const Key& k) { return k.Held; });
}
bool KeyboardState::Pressed(SDL_Keycode key) const {
  return AnyWith(key, [this](const Key& k) { return k.PressedFrame == _frame; });
}
bool KeyboardState::Released(SDL_Keycode key) const {
  return AnyWith(key, [this](const Key& k) { return k.ReleasedFrame == _frame; });
}

glm::vec2 KeyboardState::Direction() const {
  // The first pair counts as +1 and the second as -1, so opposite keys cancel out.
  auto axis = [this](SDL_Scancode a, SDL_Scancode b, SDL_Scancode c, SDL_Scancode d) {
    return ((Held(a) || Held(b)) ? 1.0f : 0.0f) - ((Held(c) || Held(d)) ? 1.0f : 0.0f);
  };
  glm::vec2 dir{axis(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D, SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
                axis(SDL_SCANCODE_UP, SDL_SCANCODE_W, SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};
  float len = glm::length(dir);
  // Right and up give (1, 1) with length 1.41, scaled to about (0.71, 0.71); no keys gives zero
  // and skips the division.
  return len > 1.0f ? dir / len : dir;
}

} // namespace Engine
