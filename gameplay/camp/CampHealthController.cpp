#include "gameplay/camp/CampHealthController.h"

#include <algorithm>

namespace Gameplay {

float CampHealthController::MaxHp() const {
  if (!_maxHealth || !_maxHealthMultiplier) return 0.0f;
  return _maxHealth->Value() * _maxHealthMultiplier->Value();
}

void CampHealthController::ChangeHp(float delta) {
  const float maxHp = MaxHp();
  // A camp without a maximum has no share of one: it reads as empty instead of not a number.
  if (maxHp <= 0.0f) {
    _hpNormalized = 0.0f;
  } else {
    const float hp = std::clamp(_hpNormalized * maxHp + delta, 0.0f, maxHp);
    _hpNormalized = hp / maxHp;
  }
  _onHpChanged.Raise();
}

void CampHealthController::ApplyDamage(const DamageInfo& damage) {
  const float defense = _defenseMultiplier ? _defenseMultiplier->Value() : 1.0f;
  ChangeHp(-(damage.DamagePoints * defense));
  _onDamaged.Raise();
  if (Hp() > 0.0f) return;
  _onBeforeDead.Raise();
  _onDead.Raise();
}

} // namespace Gameplay
