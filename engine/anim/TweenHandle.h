#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"

#include <cstdint>
#include <functional>

namespace Engine {

/// A reference to a tween that may already have ended: every call on an ended tween does
/// nothing, so handles can be kept and killed freely. Setters chain:
///   Tweens::Scale(t, {2, 2, 2}, 0.3f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
/// Settings take effect at once; change them in the frame the tween is made.
class TweenHandle {
public:
  /// Points at no tween: inactive.
  TweenHandle() = default;
  /// Points at tween as it is now; it goes stale when that use of the tween ends.
  explicit TweenHandle(Tween* tween) : _tween(tween), _generation(tween ? tween->Generation() : 0) {}

  /// The easing of every leg; OutQuad by default.
  TweenHandle& SetEase(Ease ease);
  /// loops < 0 plays forever; 0 and 1 play once. Yoyo plays every other leg backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds before the first leg starts; the start value is read when it ends.
  TweenHandle& SetDelay(float seconds);
  /// Runs on real time, so it keeps going while the time scale is 0.
  TweenHandle& SetUnscaled(bool unscaled = true);
  /// The key that Tweens::Kill(target) and Tweens::Complete(target) match.
  TweenHandle& SetTarget(const void* target);
  /// Runs callback when the tween completes (not when it is killed or its target dies).
  TweenHandle& OnComplete(std::function<void()> callback);

  /// True while the tween this handle was made for still runs.
  bool IsActive() const;
  /// Jumps to the end value (the start value for punches, shakes and even yoyos) and fires
  /// the completion callback. An endless tween ends on the end of its first leg.
  void Complete();
  /// Stops where it is, without completing.
  void Kill();

private:
  Tween* Get() const;
  Tween* _tween = nullptr;
  uint32_t _generation = 0;
};

} // namespace Engine
