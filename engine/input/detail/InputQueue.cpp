/*
 * Collects input events as they arrive and replays them in order, once per Dispatch, onto the
 * pointer router, the keyboard state and the gamepad state. Push writes to one buffer while
 * Dispatch walks the other, so a handler that queues input during the replay does not disturb the
 * loop.
 */
#include "engine/input/detail/InputQueue.h"

namespace Engine {

InputQueue::InputQueue() {
  _pending.reserve(256);
  _running.reserve(256);
}

void InputQueue::Push(const QueuedInput& input) {
  // Consecutive moves of one pointer collapse into the last: only where it went matters. The
  // same holds for a gamepad axis, which reports every tremble of a held stick.
  if (!_pending.empty()) {
    // Only the newest entry is compared, so a move never jumps over a down, an up or another
    // pointer's move. The router measures deltas from its own stored position, so merging moves to
    // 14 and 20 after 10 still yields a delta of 10.
    QueuedInput& last = _pending.back();
    if (input.Type == QueuedInput::Kind::PointerMove && last.Type == QueuedInput::Kind::PointerMove &&
        last.PointerId == input.PointerId) {
      last.Position = input.Position;
      return;
    }
    if (input.Type == QueuedInput::Kind::GamepadAxis && last.Type == QueuedInput::Kind::GamepadAxis &&
        last.Axis == input.Axis) {
      last.Value = input.Value;
      return;
    }
  }
  _pending.push_back(input);
}

void InputQueue::Dispatch(PointerRouter& router, KeyboardState& keys, GamepadState& pads) {
  // Both frame counters advance before anything is applied, so presses and releases from this
  // batch count as this frame's.
  keys.BeginFrame();
  router.BeginFrame();
  _running.swap(_pending);
  for (const QueuedInput& input : _running) Apply(input, router, keys, pads);
  // Without this the next swap would hand the old events back to Push and they would run again.
  _running.clear();
}

void InputQueue::Apply(const QueuedInput& input, PointerRouter& router, KeyboardState& keys, GamepadState& pads) {
  switch (input.Type) {
  case QueuedInput::Kind::PointerDown:
    router.Down(input.PointerId, input.Position);
    break;
  case QueuedInput::Kind::PointerMove:
    router.Move(input.PointerId, input.Position);
    break;
  case QueuedInput::Kind::PointerUp:
    router.Up(input.PointerId, input.Position);
    break;
  case QueuedInput::Kind::KeyDown:
    keys.Press(input.Scancode, input.Key);
    break;
  case QueuedInput::Kind::KeyUp:
    keys.Release(input.Scancode, input.Key);
    break;
  case QueuedInput::Kind::GamepadAxis:
    pads.SetAxis(input.Axis, input.Value);
    break;
  case QueuedInput::Kind::GamepadRelease:
    pads.ReleaseAll();
    break;
  case QueuedInput::Kind::Cancel:
    router.ReleaseAll();
    keys.ReleaseAll();
    pads.ReleaseAll();
    break;
  }
}

} // namespace Engine
