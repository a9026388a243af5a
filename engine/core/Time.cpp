#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float unscaledDelta) {
  // A long stall (debugger, window drag) must not turn into a burst of physics steps.
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, 0.25f);
  _unscaledDeltaTime = unscaledDelta;
  _deltaTime = unscaledDelta * _timeScale;
  _unscaledTime += unscaledDelta;
  _time += _deltaTime;
  _fixedAccumulator += _deltaTime;
  ++_frameCount;
}

int Time::TakeFixedSteps() {
  if (_fixedDeltaTime <= 0.0f) return 0;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting into an extra step now and then.
  while (_fixedAccumulator + 1e-6 >= _fixedDeltaTime && steps < 8) {
    _fixedAccumulator -= _fixedDeltaTime;
    ++steps;
  }
  if (steps == 8) _fixedAccumulator = 0.0;
  return steps;
}

void Time::Reset() {
  _deltaTime = _unscaledDeltaTime = 0.0f;
  _timeScale = 1.0f;
  _fixedDeltaTime = 0.02f;
  _time = _unscaledTime = _fixedAccumulator = 0.0;
  _frameCount = 0;
  _targetFrameRate = 60;
  _inFixedStep = false;
}

} // namespace Engine
