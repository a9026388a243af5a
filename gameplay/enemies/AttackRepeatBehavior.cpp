#include "gameplay/enemies/AttackRepeatBehavior.h"

#include "engine/core/Time.h"
#include "gameplay/enemies/EnemyController.h"

namespace Gameplay {

void AttackRepeatBehavior::OnEnable() {
  _sinceRelease = 0.0f;
  _released = false;
}

// A whole frame without attacking: whichever runs first this frame, the collision manager or
// this, one of its updates sees the enemy at rest and forgets the contact.
void AttackRepeatBehavior::Update() {
  if (!enemyController || attackInterval <= 0.0f) return;
  if (_released) {
    enemyController->SetCanAttack(true);
    _released = false;
    return;
  }
  _sinceRelease += Engine::Time::DeltaTime();
  if (_sinceRelease < attackInterval || !enemyController->CanAttack()) return;
  _sinceRelease = 0.0f;
  enemyController->SetCanAttack(false);
  _released = true;
}

} // namespace Gameplay
