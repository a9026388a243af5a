/*
 * Turns SDL events and injected input into queued engine input and answers queries about pointers,
 * keys and gamepads. Handlers translate ids and coordinates when an event arrives and push a
 * QueuedInput; the InputEvents phase, placed under PreUpdate, later dispatches the queue into the
 * router, keyboard and gamepad state. Queries read that state, so new input shows only after the
 * phase has run. Everything lives in one InputState fetched from the current Runtime, and each
 * push first makes sure the phase exists.
 */
#include "engine/input/Input.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/detail/GamepadState.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/input/detail/InputQueue.h"
#include "engine/input/detail/KeyboardState.h"
#include "engine/input/detail/PointerIds.h"
#include "engine/input/detail/PointerRouter.h"

#include <glm/vec2.hpp>

namespace Engine {
namespace {
struct InputState {
  PointerRouter Router;
  KeyboardState Keys;
  GamepadState Pads;
  PointerIds Ids;
  InputQueue Queue;
  glm::ivec2 Screen{1280, 720};
  glm::ivec2 Window{0, 0}; // zero: the same as the screen
};

InputState& State() { return Runtime::Current().Part<InputState>(); }

// Runtime resets and custom loops replace the frame tree, so the phase is re-added on demand.
void EnsurePhase() {
  FramePhase& root = FrameLoop::Current();
  // Already in the tree: adding it again would dispatch twice a frame.
  if (root.Find(TypeKeyOf<Phases::InputEvents>())) return;
  FramePhase* pre = root.Find(TypeKeyOf<Phases::PreUpdate>());
  if (!pre) {
    Log::Error("Input: the frame loop has no PreUpdate phase; input is not dispatched");
    return;
  }
  // Goes after the sub-phases PreUpdate already has. The callback fetches State() on each run
  // instead of capturing it, so it follows whichever Runtime is current.
  pre->SubPhases.push_back(FramePhase::Make<Phases::InputEvents>([] {
    InputState& s = State();
    s.Queue.Dispatch(s.Router, s.Keys, s.Pads);
  }));
}

void Push(QueuedInput::Kind kind, int id, glm::vec2 position) {
  EnsurePhase();
  State().Queue.Push(QueuedInput{kind, id, position});
}

void PushKey(QueuedInput::Kind kind, const SDL_KeyboardEvent& key) {
  // Key repeats are dropped, so holding a key down queues one KeyDown.
  if (key.repeat) return;
  EnsurePhase();
  // Both the scancode and the key symbol travel along, because the queries accept either. A key
  // has no pointer id or position, so those get neutral values.
  State().Queue.Push(QueuedInput{kind, 0, {}, key.keysym.scancode, key.keysym.sym});
}

// Pointer ids are cleared at once, while the router, keys and pads hear of the Cancel only when
// the queue is dispatched.
void Cancel() {
  EnsurePhase();
  State().Ids.Clear();
  State().Queue.Push(QueuedInput{QueuedInput::Kind::Cancel});
}

// Takes fractions of the screen with y down, as SDL reports fingers, and returns screen pixels
// with y up. On a 1280x720 screen (0.25, 0.25) gives (320, 540), since 0.75 * 720 = 540.
glm::vec2 FingerPosition(float x, float y) {
  glm::vec2 screen = State().Screen;
  return {x * screen.x, (1.0f - y) * screen.y};
}

// Mouse events come in window units, which can differ from screen pixels. Dividing by the window
// size gives the same fractions a finger has: in a 640x360 window with a 1280x720 screen, (160,
// 90) becomes (0.25, 0.25) and then (320, 540). Unless both window sizes are positive, the screen
// size is used, which also avoids a division by zero.
glm::vec2 MousePosition(int x, int y) {
  glm::vec2 screen = State().Screen;
  glm::vec2 window = State().Window.x > 0 && State().Window.y > 0 ? glm::vec2(State().Window) : screen;
  return FingerPosition(static_cast<float>(x) / window.x, static_cast<float>(y) / window.y);
}

void HandleFinger(const SDL_TouchFingerEvent& f) {
  // Fingers that SDL makes up from the mouse would double every click.
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  PointerIds& ids = State().Ids;
  glm::vec2 position = FingerPosition(f.x, f.y);
  if (f.type == SDL_FINGERDOWN) {
    int id = ids.FingerDown(f.touchId, f.fingerId);
    // None means that PointerIds has no id for this finger; the event is then dropped, here and in
    // the branches below.
    if (id != PointerIds::None) Push(QueuedInput::Kind::PointerDown, id, position);
  } else if (f.type == SDL_FINGERMOTION) {
    int id = ids.Finger(f.touchId, f.fingerId);
    if (id != PointerIds::None) Push(QueuedInput::Kind::PointerMove, id, position);
  } else {
    int id = ids.FingerUp(f.touchId, f.fingerId);
    if (id != PointerIds::None) Push(QueuedInput::Kind::PointerUp, id, position);
  }
}

void HandleMouseButton(const SDL_MouseButtonEvent& b) {
  // Mouse events that SDL makes from touches are skipped because the same touch already arrives as
  // a finger event. Only the left button acts as a pointer.
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  PointerIds& ids = State().Ids;
  glm::vec2 position = MousePosition(b.x, b.y);
  if (b.type == SDL_MOUSEBUTTONDOWN) {
    Push(QueuedInput::Kind::PointerDown, ids.MouseDown(), position);
  } else if (int id = ids.MouseUp(); id != PointerIds::None) {
    Push(QueuedInput::Kind::PointerUp, id, position);
  }
}

void HandleMouseMotion(const SDL_MouseMotionEvent& m) {
  int id = State().Ids.Mouse();
  // Motion counts only while the mouse has a pointer id; other movement queues nothing.
  if (m.which == SDL_TOUCH_MOUSEID || id == PointerIds::None) return;
  Push(QueuedInput::Kind::PointerMove, id, MousePosition(m.x, m.y));
}

void HandleWindow(const SDL_WindowEvent& w) {
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The matching ups and key releases may never arrive while another window has focus.
    Cancel();
    FrameLoop::SetApplicationPaused(true);
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    // Only resumes. Input cancelled when focus was lost is not restored and has to start with new
    // events.
    FrameLoop::SetApplicationPaused(false);
  }
}

// Shared by SDL events and InjectGamepadAxis, so value must already follow the engine's convention
// of y up. The pad is not recorded: all pads feed one GamepadState.
void PushAxis(GamepadAxis axis, float value) {
  EnsurePhase();
  QueuedInput input{QueuedInput::Kind::GamepadAxis};
  input.Axis = axis;
  input.Value = value;
  State().Queue.Push(input);
}

void HandleControllerAxis(const SDL_ControllerAxisEvent& a) {
  // SDL's stick y grows downward; ours grows upward like the screen's.
  const float value = static_cast<float>(a.value) / 32767.0f;
  // Full deflection, 32767, becomes 1. A raw left-stick y of 16384 is about 0.5 and is pushed as
  // -0.5, half way down. Triggers rest at 0 and need no sign change.
  switch (a.axis) {
  case SDL_CONTROLLER_AXIS_LEFTX:
    return PushAxis(GamepadAxis::LeftX, value);
  case SDL_CONTROLLER_AXIS_LEFTY:
    return PushAxis(GamepadAxis::LeftY, -value);
  case SDL_CONTROLLER_AXIS_RIGHTX:
    return PushAxis(GamepadAxis::RightX, value);
  case SDL_CONTROLLER_AXIS_RIGHTY:
    return PushAxis(GamepadAxis::RightY, -value);
  case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    return PushAxis(GamepadAxis::LeftTrigger, value);
  case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
    return PushAxis(GamepadAxis::RightTrigger, value);
  default:
    return;
  }
}

void HandleControllerDevice(const SDL_ControllerDeviceEvent& d) {
  if (d.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device, which is a device index; for a removed one it is an instance id, hence
    // the different lookup below. The opened handle is not stored, because removal finds it again
    // by that id.
    if (!SDL_GameControllerOpen(d.which)) Log::Warning("Input: cannot open gamepad {0}: {1}", d.which, SDL_GetError());
    return;
  }
  // An unplugged pad sends no more axis events: what it held must not stay held.
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(d.which)) SDL_GameControllerClose(pad);
  EnsurePhase();
  State().Queue.Push(QueuedInput{QueuedInput::Kind::GamepadRelease});
}

// Only values SDL names become scancodes.
SDL_Scancode ToScancode(ScanCode code) {
  // Both ends are excluded, so a code outside SDL's range is looked up as SDL_SCANCODE_UNKNOWN.
  return code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES ? static_cast<SDL_Scancode>(code)
                                                                 : SDL_SCANCODE_UNKNOWN;
}
} // namespace

// Stops SDL making fingers from the mouse but lets it make mouse events from touches. Those carry
// SDL_TOUCH_MOUSEID, by which the mouse handlers skip them.
void Detail::ConfigureInputHints() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

void Input::SetScreenSize(int width, int height) {
  // A size of zero would collapse every pointer position onto an edge, so the last good size is
  // kept.
  if (width <= 0 || height <= 0) {
    Log::Warning("Input: ignoring screen size {0}x{1}", width, height);
    return;
  }
  State().Screen = {width, height};
}

// Takes any size: MousePosition falls back to the screen size unless both values are positive.
void Input::SetWindowSize(int width, int height) { State().Window = {width, height}; }

glm::ivec2 Input::ScreenSize() { return State().Screen; }

// The type decides which member of the SDL_Event union is valid, so each case passes on just its
// own. Input waits in the queue, whereas pausing and resuming are passed to FrameLoop straight
// away.
void Detail::HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP:
    HandleFinger(event.tfinger);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    HandleMouseButton(event.button);
    break;
  case SDL_MOUSEMOTION:
    HandleMouseMotion(event.motion);
    break;
  case SDL_KEYDOWN:
    PushKey(QueuedInput::Kind::KeyDown, event.key);
    break;
  case SDL_KEYUP:
    PushKey(QueuedInput::Kind::KeyUp, event.key);
    break;
  case SDL_CONTROLLERAXISMOTION:
    HandleControllerAxis(event.caxis);
    break;
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_CONTROLLERDEVICEREMOVED:
    HandleControllerDevice(event.cdevice);
    break;
  case SDL_WINDOWEVENT:
    HandleWindow(event.window);
    break;
  // The mobile counterpart of losing window focus: held input is cancelled before the pause for
  // the same reason.
  case SDL_APP_WILLENTERBACKGROUND:
    Cancel();
    FrameLoop::SetApplicationPaused(true);
    break;
  case SDL_APP_DIDENTERFOREGROUND:
    FrameLoop::SetApplicationPaused(false);
    break;
  default:
    break;
  }
}

// Starts the subsystem but opens no pad itself; HandleControllerDevice does that when SDL reports
// one as added. A failure is logged and returned as false.
bool Detail::OpenGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
  Log::Warning("Input: no gamepads: {0}", SDL_GetError());
  return false;
}

void Detail::CloseGamepads() {
  // SDL counts subsystem starts, so the check avoids a quit without a start when OpenGamepads
  // failed or was not called.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Injected positions skip FingerPosition, so they must already be screen pixels with y up. The
// caller picks the id, which is passed to PointerIds as well as to the queue.
void Input::InjectPointerDown(int id, glm::vec2 position) {
  State().Ids.Down(id);
  Push(QueuedInput::Kind::PointerDown, id, position);
}

void Input::InjectPointerMove(int id, glm::vec2 position) { Push(QueuedInput::Kind::PointerMove, id, position); }

void Input::InjectPointerUp(int id, glm::vec2 position) {
  State().Ids.Up(id);
  Push(QueuedInput::Kind::PointerUp, id, position);
}

void Input::AddPointerHandler(IPointerHandler& handler, int priority) {
  // Done here too, so the phase is in place once a handler is added, even before the first event.
  EnsurePhase();
  State().Router.Add(handler, priority);
}

void Input::RemovePointerHandler(IPointerHandler& handler) { State().Router.Remove(handler); }

// These queries show the state left by the last dispatch: an InjectPointerDown made now is not
// visible until the InputEvents phase has run.
bool Input::PrimaryPointerHeld() { return State().Router.PrimaryHeld(); }
glm::vec2 Input::PrimaryPointerPosition() { return State().Router.PrimaryPosition(); }
bool Input::PrimaryPointerPressed() { return State().Router.PrimaryPressed(); }
bool Input::PrimaryPointerReleased() { return State().Router.PrimaryReleased(); }
bool Input::PointerHeld(int id) { return State().Router.Held(id); }
int Input::PointersHeld() { return State().Router.HeldCount(); }

// Key queries go by SDL_Keycode, the symbol the keyboard layout gives a key; the scancode queries
// go by its physical place, whatever the layout.
bool Input::KeyHeld(KeyCode key) { return State().Keys.Held(SDL_Keycode{key}); }
bool Input::KeyPressed(KeyCode key) { return State().Keys.Pressed(SDL_Keycode{key}); }
bool Input::KeyReleased(KeyCode key) { return State().Keys.Released(SDL_Keycode{key}); }
bool Input::ScancodeHeld(ScanCode scancode) { return State().Keys.Held(ToScancode(scancode)); }
bool Input::ScancodePressed(ScanCode scancode) { return State().Keys.Pressed(ToScancode(scancode)); }
bool Input::ScancodeReleased(ScanCode scancode) { return State().Keys.Released(ToScancode(scancode)); }
glm::vec2 Input::KeyboardDirection() { return State().Keys.Direction(); }

glm::vec2 Input::GamepadLeftStick() { return State().Pads.LeftStick(); }
glm::vec2 Input::GamepadRightStick() { return State().Pads.RightStick(); }
float Input::GamepadLeftTrigger() { return State().Pads.LeftTrigger(); }
float Input::GamepadRightTrigger() { return State().Pads.RightTrigger(); }
void Input::InjectGamepadAxis(GamepadAxis axis, float value) { PushAxis(axis, value); }

bool Input::BackPressed() {
  // Escape serves keyboards, while SDL reports Android's back button as SDL_SCANCODE_AC_BACK.
  return State().Keys.Pressed(SDL_SCANCODE_ESCAPE) || State().Keys.Pressed(SDL_SCANCODE_AC_BACK);
}

} // namespace Engine
