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
struct TweenUpdate {}; // runs right after Update
} // namespace Phases

// Makes and runs tweens. Tweens come from a pool, so once it has grown to the game's
// steady need, making, running and ending tweens allocates nothing (keep callbacks' captures
// small: a pointer or two). The default ease is OutQuad; punches and shakes ignore the ease.
// A tween whose target object is destroyed stops silently, without its callback.
//
// Targets: transform tweens are keyed by their Transform; the others by the Object given
// (or by SetTarget), which is also the object whose destruction ends them.
class Tweens {
public:
  // Adds the update phase after Phases::Update; does nothing when it is already there.
  // Call it at start-up (and after Runtime::Reset): never while a frame is running.
  static void Install();
  static bool Installed();

  static TweenHandle Scale(Transform& transform, const glm::vec3& to, float duration);
  // Swings the scale by punch and back to where it was.
  static TweenHandle PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
  // Shakes the scale randomly within strength and back; vibrato is vibrations per second.
  static TweenHandle ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  // A colour behind a getter/setter pair (an image's tint, a material colour); the start
  // colour is read when the tween starts.
  static TweenHandle Color(const Object* target, std::function<glm::vec4()> getter,
                           std::function<void(const glm::vec4&)> setter, const glm::vec4& to, float duration);
  static TweenHandle Float(const Object* target, float from, float to, float duration,
                           std::function<void(float)> setter);
  static TweenHandle Vector(const Object* target, const glm::vec3& from, const glm::vec3& to, float duration,
                            std::function<void(const glm::vec3&)> setter);

  // Ends every tween on target, completing them first when asked; returns how many.
  static int Kill(const void* target, bool complete = false);
  static int Complete(const void* target);
  static bool IsTweening(const void* target);
  static size_t ActiveCount();
  // Ends every tween without callbacks (scene teardown, tests).
  static void KillAll();

  // Advances every tween; the update phase calls it once per frame.
  static void Update(float scaledDelta, float unscaledDelta);

private:
  static Tween& Take(Tween::Kind kind, const void* target, const Object* lifeOwner, float duration);
  static Tween& TakeTransform(Tween::Kind kind, Transform& transform, float duration);
};

} // namespace Engine
