#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routines.h"

#include <cstdint>

namespace Gameplay::PowerUps {

struct PowerUpData;

// One held power-up: its charges and cooldown. Each effect derives from it and implements
// OnUse. Game time that passes while it is inactive (the hero is hidden in Protect mode)
// still counts towards its cooldown.
class PowerUpController : public Engine::Component {
public:
  // The last charge was used.
  Engine::Event<> OnUseComplete;

  bool IsCooldown() const { return _isCooldown; }
  // Game time at which the current cooldown began.
  double StartCooldownTime() const { return _startCooldownTime; }
  int32_t Quantity() const { return _quantity; }
  // What this instance is; null before Initialize.
  const PowerUpData* Data() const { return _powerUpData; }

  void Initialize(const PowerUpData& powerUpData) { _powerUpData = &powerUpData; }
  // No limits: the refill rule decides.
  void ChangeQuantity(int32_t delta) { _quantity += delta; }
  // Fires the effect and spends a charge; the last one raises OnUseComplete, any other
  // starts the cooldown. It does not check the cooldown: the bar does.
  void Use();

  void OnEnable() override;
  void OnDisable() override;

protected:
  virtual void OnUse() = 0;

private:
  void StartCooldown(double seconds);

  const PowerUpData* _powerUpData = nullptr;
  int32_t _quantity = 0;
  bool _isCooldown = false;
  double _startCooldownTime = 0.0;
  double _cooldownEnd = 0.0;
  Engine::RoutineId _cooldownRoutine = 0;
};

} // namespace Gameplay::PowerUps
