#pragma once
#include "engine/input/GamepadAxis.h"
#include "engine/input/IPointerHandler.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

namespace Phases {
/// Inside PreUpdate: queued input is applied and pointer events dispatched.
struct InputEvents {};
} // namespace Phases

/// A key by what it types, with SDL's key code values (SDLK_a, SDLK_RETURN, ...).
using KeyCode = int32_t;
/// A key by its position on the keyboard, with SDL's scancode values (SDL_SCANCODE_W, ...).
using ScanCode = int;

/// Touch, mouse, keyboard and gamepad input.
///
/// The runner passes every SDL event on (detail/InputEvents.h). Events are queued and applied once per
/// frame in Phases::InputEvents, so state reads (held keys, the primary pointer) stay the same
/// for the whole frame. Pointer positions are screen pixels, origin at the bottom-left corner,
/// y up. Fingers and the mouse's left button are the same kind of pointer; the touch-emulated
/// mouse events SDL sends for fingers are ignored so a gesture is never seen twice.
/// Pointer events go to handlers in priority order: the UI registers above world input and
/// whatever it does not take goes on to world input.
class Input {
public:
  /// The drawable size in pixels, which scales finger coordinates.
  static void SetScreenSize(int width, int height);
  /// The window size in SDL's mouse coordinates when it differs from the pixels (high DPI).
  static void SetWindowSize(int width, int height);
  /// The drawable size in pixels.
  static glm::ivec2 ScreenSize();

  /// Synthetic pointers for bots and tests, through the same queue and dispatch as fingers.
  static void InjectPointerDown(int id, glm::vec2 position);
  /// Moves a synthetic pointer to position (pixels).
  static void InjectPointerMove(int id, glm::vec2 position);
  /// Lifts a synthetic pointer at position (pixels).
  static void InjectPointerUp(int id, glm::vec2 position);

  /// Higher priority first (PointerPriority::Ui above PointerPriority::World); equal
  /// priorities in registration order. Safe to call from inside a handler.
  static void AddPointerHandler(IPointerHandler& handler, int priority);
  /// Safe to call from inside a handler.
  static void RemovePointerHandler(IPointerHandler& handler);

  /// The primary pointer is the one held longest; its position stays where it last was.
  static bool PrimaryPointerHeld();
  /// Screen pixels; where it last was once released.
  static glm::vec2 PrimaryPointerPosition();
  /// This frame, a pointer went down while none was held.
  static bool PrimaryPointerPressed();
  /// This frame, the last held pointer went up.
  static bool PrimaryPointerReleased();
  /// True while the pointer with that id is down.
  static bool PointerHeld(int id);
  /// Pointers down now.
  static int PointersHeld();

  /// True while the key is down.
  static bool KeyHeld(KeyCode key);
  /// True in the frame the key went down.
  static bool KeyPressed(KeyCode key);
  /// True in the frame the key went up.
  static bool KeyReleased(KeyCode key);
  /// Unknown scancodes are never held.
  static bool ScancodeHeld(ScanCode scancode);
  /// True in the frame the key went down.
  static bool ScancodePressed(ScanCode scancode);
  /// True in the frame the key went up.
  static bool ScancodeReleased(ScanCode scancode);
  /// Arrow keys or WASD as a stick value (length at most 1, y up).
  static glm::vec2 KeyboardDirection();
  /// Escape, or the platform's back button, went down this frame.
  static bool BackPressed();

  /// A gamepad's sticks (y up, length at most 1) and triggers (0 to 1), from whichever pad moved
  /// them last. Each reads zero inside its dead zone (a fifth of a stick's travel, a tenth of a
  /// trigger's) and grows from zero at its edge to one at full travel. All rest when the pad is
  /// unplugged or the window loses focus.
  static glm::vec2 GamepadLeftStick();
  /// The right stick, as the left.
  static glm::vec2 GamepadRightStick();
  /// The left trigger, 0 to 1.
  static float GamepadLeftTrigger();
  /// The right trigger, 0 to 1.
  static float GamepadRightTrigger();
  /// Synthetic gamepad axis values for bots and tests, through the same queue as a pad's.
  static void InjectGamepadAxis(GamepadAxis axis, float value);
};

} // namespace Engine
