/*
 * Runs one tween from Prepare to End. Advance adds the frame's time, waits out the delay, captures
 * the start value and writes the current one; at the end it only reports Finished, and Complete
 * writes the last value and calls back. A lost target is noticed before anything is written, so a
 * destroyed object's transform is not touched.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/common.hpp>

namespace Engine {

// Resets a recycled tween but leaves _from, _to and the punch and shake settings as they were, so
// set those and the transform afterwards. Without a lifeOwner the tween is never orphaned.
void Tween::Prepare(Kind kind, const void* target, const Object* lifeOwner, float duration) {
  _kind = kind;
  _ease = Ease::OutQuad;
  _loopType = LoopType::Restart;
  _loops = 1;
  _duration = duration > 0.0f ? duration : 0.0f;
  _delay = 0.0f;
  _time = 0.0f;
  _unscaled = false;
  _started = false;
  _live = true;
  _fromGiven = false;
  _target = target;
  _life = lifeOwner ? lifeOwner->LifeToken() : nullptr;
  _transform = nullptr;
}

Tween::Step Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (TargetGone()) return Step::Orphaned;
  _time += _unscaled ? unscaledDelta : scaledDelta;
  if (_time < _delay) return Step::Running;
  if (!_started) CaptureStart();
  const float played = _time - _delay;
  // A zero-length tween has nothing to loop over: it lands on its end value at once.
  if (_duration <= 0.0f || (_loops >= 0 && played >= _duration * static_cast<float>(_loops))) return Step::Finished;
  // An endless yoyo of 2 seconds, 5 seconds in, is at 2.5 legs: parity 0, halfway forward.
  const float legs = played / _duration;
  const float leg = std::floor(legs);
  ApplyAt(static_cast<int>(std::fmod(leg, 2.0f)), legs - leg);
  return Step::Running;
}

void Tween::Complete() {
  if (!_live) return;
  if (TargetGone()) return End();
  if (!_started) CaptureStart();
  ApplyFinal();
  // Moved out because End clears it, and called last so the callback finds this tween already
  // ended and its handles stale.
  auto onComplete = std::move(_onComplete);
  End();
  if (onComplete) onComplete();
}

void Tween::End() {
  _live = false;
  ++_generation;
  _life.reset();
  _setFloat = nullptr;
  _setVector = nullptr;
  _getColor = nullptr;
  _setColor = nullptr;
  _onComplete = nullptr;
}

void Tween::CaptureStart() {
  _started = true;
  if (_kind == Kind::ShakeScale) _shake.Reset(glm::vec3(_to), _duration, _vibrato, _randomness, _fadeOut);
  if (_fromGiven) return;
  if (_kind == Kind::Color)
    _from = _getColor ? _getColor() : glm::vec4{0.0f};
  else if (_transform)
    _from = glm::vec4(_transform->LocalScale(), 0.0f);
}

void Tween::ApplyAt(int legParity, float legProgress) {
  const bool forward = _loopType == LoopType::Restart || legParity == 0;
  // Reversing before easing makes a yoyo retrace the same curve on its way back.
  const float p = forward ? legProgress : 1.0f - legProgress;
  const glm::vec3 rest(_from);
  switch (_kind) {
  case Kind::PunchScale:
    return SetValue(glm::vec4(rest + PunchOffset(glm::vec3(_to), p, _vibrato, _elasticity), 0.0f));
  case Kind::ShakeScale:
    return SetValue(glm::vec4(rest + _shake.OffsetAt(p), 0.0f));
  default:
    return SetValue(glm::mix(_from, _to, ApplyEase(_ease, p)));
  }
}

void Tween::ApplyFinal() {
  if (_kind == Kind::PunchScale || _kind == Kind::ShakeScale) return SetValue(_from);
  // A yoyo that plays an even number of legs comes back to where it started.
  const bool endsBack = _loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0;
  // An endless yoyo (-1) that is completed early lands on _to.
  SetValue(endsBack ? _from : _to);
}

void Tween::SetValue(const glm::vec4& v) {
  switch (_kind) {
  case Kind::Float:
    if (_setFloat) _setFloat(v.x);
    break;
  case Kind::Vector:
    if (_setVector) _setVector(glm::vec3(v));
    break;
  case Kind::Color:
    if (_setColor) _setColor(v);
    break;
  default:
    if (_transform) _transform->SetLocalScale(glm::vec3(v));
  }
}

} // namespace Engine
