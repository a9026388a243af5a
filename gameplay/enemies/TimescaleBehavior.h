#pragma once
#include "engine/core/Component.h"

namespace Gameplay {

class EnemyController;

// Freezes the enemy's own movement and shooting for a moment after a hit. A hit while frozen
// does not lengthen the freeze.
class TimescaleBehavior final : public Engine::Component {
public:
  // Editor-set.
  EnemyController* enemyController = nullptr;
  float hitCooldownDuration = 0.3f; // seconds of game time

  // 0 while frozen, else 1.
  float TimeScale() const { return _timeScale; }
  // The factor on a behaviour's speed: that of timescale, or 1 without one.
  static float ScaleOf(const TimescaleBehavior* timescale) { return timescale ? timescale->_timeScale : 1.0f; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

private:
  void OnDamaged();

  float _timeScale = 1.0f;
  double _pauseEnd = 0.0;
};

} // namespace Gameplay
