/*
 * Forwards settings and end requests from a handle to a pooled tween. Setters and ending calls
 * first go through Get(), which gives null once the tween has ended or carries another generation;
 * the call then changes nothing, and a setter still returns the handle so that a chain goes on.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/Tweens.h"

namespace Engine {

Tween* TweenHandle::Get() const {
  // Pooled tweens are reused, so a live one may already be serving another caller; the generation
  // copied at construction tells the two uses apart.
  return _tween && _tween->Live() && _tween->Generation() == _generation ? _tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->_ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (Tween* t = Get()) {
    t->_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    t->_loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->_delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (Tween* t = Get()) t->_unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  if (Tween* t = Get()) t->_target = target;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (Tween* t = Get()) t->_onComplete = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

void TweenHandle::Complete() {
  if (Tween* t = Get()) t->Complete();
}

void TweenHandle::Kill() {
  if (Tween* t = Get()) t->End();
}

} // namespace Engine
