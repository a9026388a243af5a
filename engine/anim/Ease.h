#pragma once

namespace Engine {

/// Easing curves for tweens: each maps linear progress 0..1 to eased progress, with 0 -> 0 and
/// 1 -> 1. Back and elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Eased progress for t; t is clamped to [0, 1] first.
float ApplyEase(Ease ease, float t);

} // namespace Engine
