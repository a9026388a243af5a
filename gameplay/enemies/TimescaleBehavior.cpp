#include "gameplay/enemies/TimescaleBehavior.h"

#include "engine/core/Time.h"
#include "gameplay/enemies/EnemyController.h"

#include <stdexcept>

namespace Gameplay {

void TimescaleBehavior::Awake() {
  if (!enemyController) throw std::logic_error("TimescaleBehavior needs its enemy");
  // The enemy and its behaviours live and die together, so the subscription is never undone.
  enemyController->OnDamaged().Subscribe([this] { OnDamaged(); });
}

void TimescaleBehavior::OnEnable() { _timeScale = 1.0f; }

void TimescaleBehavior::OnDisable() { _timeScale = 1.0f; }

void TimescaleBehavior::OnDamaged() {
  if (_timeScale == 0.0f || !IsActiveAndEnabled()) return;
  _timeScale = 0.0f;
  _pauseEnd = Engine::Time::TimeSinceStart() + hitCooldownDuration;
}

void TimescaleBehavior::Update() {
  if (_timeScale == 0.0f && Engine::Time::TimeSinceStart() >= _pauseEnd) _timeScale = 1.0f;
}

} // namespace Gameplay
