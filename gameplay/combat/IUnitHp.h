#pragma once
#include "engine/core/Event.h"
#include "gameplay/combat/DamageInfo.h"
#include "lib/ui/IUnitHealth.h"

namespace Gameplay {

// A damageable unit: enemies, the camp and the cave's tiles. Units take a DamageInfo; tiles
// also take a bare amount through an overload of their own. A health bar reads it as it is.
class IUnitHp : public Kiv::UI::IUnitHealth {
public:
  virtual Engine::Event<>& OnDamaged() = 0;
  virtual Engine::Event<>& OnDead() = 0;
  virtual void ApplyDamage(const DamageInfo& damageInfo) = 0;
  virtual bool CanGetHit() const = 0;
};

} // namespace Gameplay
