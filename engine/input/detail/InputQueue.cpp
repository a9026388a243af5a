#include "engine/input/detail/InputQueue.h"

namespace Engine {

InputQueue::InputQueue() {
  _pending.reserve(256);
  _running.reserve(256);
}

void InputQueue::Push(const QueuedInput& input) {
  // Consecutive moves of one pointer collapse into the last: only where it went matters.
  if (input.Type == QueuedInput::Kind::PointerMove && !_pending.empty()) {
    QueuedInput& last = _pending.back();
    if (last.Type == QueuedInput::Kind::PointerMove && last.PointerId == input.PointerId) {
      last.Position = input.Position;
      return;
    }
  }
  _pending.push_back(input);
}

void InputQueue::Dispatch(PointerRouter& router, KeyboardState& keys) {
  keys.BeginFrame();
  router.BeginFrame();
  _running.swap(_pending);
  for (const QueuedInput& input : _running) Apply(input, router, keys);
  _running.clear();
}

void InputQueue::Apply(const QueuedInput& input, PointerRouter& router, KeyboardState& keys) {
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
  case QueuedInput::Kind::Cancel:
    router.ReleaseAll();
    keys.ReleaseAll();
    break;
  }
}

} // namespace Engine
