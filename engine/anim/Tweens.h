#pragma once
#include "engine/anim/TweenHandle.h"

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Object;
class Transform;

namespace Phases {
/// Runs right after Update.
struct TweenUpdate {};
} // namespace Phases

/// Makes and runs tweens. Tweens come from a pool, so once it has grown to the game's
/// steady need, making, running and ending tweens allocates nothing (keep callbacks' captures
/// small: a pointer or two). The default ease is OutQuad; punches and shakes ignore the ease.
/// A tween whose target object is destroyed stops silently, without its callback.
////
/// Targets: transform tweens are keyed by their Transform; the others by the Object given
/// (or by SetTarget), which is also the object whose destruction ends them.
class Tweens {
public:
  /// Adds the update phase after Phases::Update; does nothing when it is already there.
  /// Call it at start-up (and after Runtime::Reset): never while a frame is running.
  static void Install();
  /// True when the update phase is in the frame loop.
  static bool Installed();

  /// Tweens the local scale to to over duration seconds.
  static TweenHandle Scale(Transform& transform, const glm::vec3& to, float duration);
  /// Swings the scale by punch (added scale) and back to where it was, over duration seconds in
  /// vibrato + 1 half waves; elasticity 0..1 scales the swings past the start.
  static TweenHandle PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
  /// Shakes the scale randomly within strength and back over duration seconds; vibrato is
  /// vibrations per second, randomness in degrees (0..180), fadeOut shrinks the swings.
  static TweenHandle ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  /// A colour behind a getter/setter pair (an image's tint, a material colour); the start
  /// colour is read when the tween starts; duration in seconds.
  static TweenHandle Color(const Object* target, std::function<glm::vec4()> getter,
                           std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration);
  /// Calls setter with values from from to to over duration seconds.
  static TweenHandle Float(const Object* target, float from, float to, float duration,
                           std::function<void(float)> setter);
  /// Calls setter with vectors from from to to over duration seconds.
  static TweenHandle Vector(const Object* target, const glm::vec3& from, const glm::vec3& to, float duration,
                            std::function<void(const glm::vec3&)> setter);

  /// Ends every tween on target, completing them first when asked; returns how many.
  static int Kill(const void* target, bool complete = false);
  /// Completes every tween on target (end values, callbacks); returns how many.
  static int Complete(const void* target);
  /// True while a tween on target runs.
  static bool IsTweening(const void* target);
  /// Tweens running now.
  static size_t ActiveCount();
  /// Ends every tween without callbacks (scene teardown, tests).
  static void KillAll();

  /// Advances every tween by the frame's seconds; the update phase calls it once per frame.
  static void Update(float scaledDelta, float unscaledDelta);

private:
  static Tween& Take(Tween::Kind kind, const void* target, const Object* lifeOwner, float duration);
  static Tween& TakeTransform(Tween::Kind kind, Transform& transform, float duration);
};

} // namespace Engine
