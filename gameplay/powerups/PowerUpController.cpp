/*
 * Spends charges and times the wait between them. The recorded start time is what lets a cooldown
 * survive being disabled: OnDisable stops only the routine, and OnEnable works out what is left.
 */
#include "gameplay/powerups/PowerUpController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/powerups/PowerUpData.h"

namespace Gameplay::PowerUps {

void PowerUpController::Use() {
  Engine::Log::Info("Power-up used: {0}", _powerUpData ? _powerUpData->Title() : GetGameObject().Name());
  OnUse();
  _quantity -= 1;
  if (_quantity <= 0) {
    // The manager answers this by destroying the component, so no member is touched after the
    // raise.
    OnUseComplete.Raise();
    return;
  }
  _startCooldownTime = Engine::Time::TimeSinceStart();
  StartCooldown(_powerUpData ? _powerUpData->Cooldown() : 0.0f);
}

void PowerUpController::StartCooldown(double seconds) {
  Engine::Routines::Stop(_cooldownRoutine);
  _isCooldown = true;
  _cooldownEnd = Engine::Time::TimeSinceStart() + seconds;
  // Routines run from the next frame on, so a cooldown with nothing left ends there.
  _cooldownRoutine = Engine::Routines::Start(*this, [this] {
    if (Engine::Time::TimeSinceStart() < _cooldownEnd) return false;
    _isCooldown = false;
    _cooldownRoutine = 0;
    return true;
  });
}

void PowerUpController::OnEnable() {
  if (!_isCooldown || !_powerUpData) return;
  // With a 5 s cooldown, 2 s waited and 10 s hidden, this passes -7 and the routine ends on its
  // first run.
  StartCooldown(_powerUpData->Cooldown() - (Engine::Time::TimeSinceStart() - _startCooldownTime));
}

void PowerUpController::OnDisable() {
  Engine::Routines::Stop(_cooldownRoutine);
  _cooldownRoutine = 0;
}

} // namespace Gameplay::PowerUps
