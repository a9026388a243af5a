#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/TweenMotion.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace Engine {

class Object;
class Transform;

/// How a looping tween plays its legs after the first.
enum class LoopType {
  Restart, ///< every leg from the start value to the end value
  Yoyo     ///< every other leg backwards
};

/// One running tween. Tweens owns and recycles them; game code holds TweenHandles, which
/// notice when the tween they point at has ended and been reused.
class Tween {
public:
  /// What the tween moves: a value through a setter, or a transform's local scale.
  enum class Kind : uint8_t {
    Float,      ///< a float through a setter
    Vector,     ///< a vector through a setter
    Color,      ///< an RGBA colour, read and written through a getter and a setter
    Scale,      ///< a transform's local scale
    PunchScale, ///< a punch of a transform's local scale, back to where it was
    ShakeScale  ///< a random shake of a transform's local scale, back to where it was
  };
  /// The result of advancing a tween by a frame.
  enum class Step : uint8_t {
    Running,  ///< still moving
    Finished, ///< reached its end: complete it
    Orphaned  ///< its target's object was destroyed: end it silently
  };

  /// Grows each time the tween ends, so a handle from an earlier use sees it is stale.
  uint32_t Generation() const { return _generation; }
  /// True from the tween's start until it ends.
  bool Live() const { return _live; }
  /// The key Tweens::Kill(target) and Tweens::Complete(target) match.
  const void* Target() const { return _target; }

private:
  friend class Tweens;
  friend class TweenHandle;

  void Prepare(Kind kind, const void* target, const Object* lifeOwner, float duration);
  Step Advance(float scaledDelta, float unscaledDelta);
  // Jumps to the end value and fires the completion callback (silently ends if orphaned).
  void Complete();
  void End();
  bool TargetGone() const { return _life && !*_life; }
  void CaptureStart();
  void ApplyAt(int legParity, float legProgress);
  void ApplyFinal();
  void SetValue(const glm::vec4& v);

  Kind _kind = Kind::Float;
  Ease _ease = Ease::OutQuad;
  LoopType _loopType = LoopType::Restart;
  int _loops = 1; // -1: forever
  float _duration = 0.0f;
  float _delay = 0.0f;
  float _time = 0.0f; // seconds since the tween was made, delay included
  bool _unscaled = false;
  bool _started = false;
  bool _live = false;
  uint32_t _generation = 0;

  // Value tweens move from _from to _to; punch and shake keep _from as the rest value and
  // _to as the punch or strength.
  glm::vec4 _from{0.0f};
  glm::vec4 _to{0.0f};
  bool _fromGiven = false;
  int _vibrato = 10;
  float _elasticity = 1.0f;
  float _randomness = 90.0f;
  bool _fadeOut = true;
  ShakePath _shake;

  const void* _target = nullptr;
  std::shared_ptr<bool> _life;
  Transform* _transform = nullptr;
  std::function<void(float)> _setFloat;
  std::function<void(const glm::vec3&)> _setVector;
  std::function<glm::vec4()> _getColor;
  std::function<void(const glm::vec4&)> _setColor;
  std::function<void()> _onComplete;
};

} // namespace Engine
