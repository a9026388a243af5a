#pragma once
#include "engine/core/Event.h"
#include "gameplay/combat/DamageInfo.h"

namespace Gameplay {

// A damageable unit: enemies, the camp and the cave's tiles. Units take a DamageInfo; tiles
// also take a bare amount through an overload of their own.
class IUnitHp {
public:
  virtual ~IUnitHp() = default;

  virtual Engine::Event<>& OnHpChanged() = 0;
  virtual Engine::Event<>& OnHpInitialized() = 0;
  virtual Engine::Event<>& OnDamaged() = 0;
  virtual Engine::Event<>& OnBeforeDead() = 0;
  virtual Engine::Event<>& OnDead() = 0;
  virtual float Hp() const = 0;
  virtual float MaxHp() const = 0;
  virtual void ApplyDamage(const DamageInfo& damageInfo) = 0;
  virtual bool CanGetHit() const = 0;
};

} // namespace Gameplay
