#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/combat/IUnitHp.h"

namespace Gameplay {

// The hit points of one live tile. Tiles are pooled: the manager sets Hp and MaxHp afresh at
// each placement through Initialize, which raises nothing.
class TileController : public Engine::Component, public IUnitHp {
public:
  // Where a deposit visual hangs inside the tile; the tile itself when none is set.
  Engine::Transform& Container() const;
  // The container keeps room for a deposit, so placing one in a pooled tile never allocates.
  void SetContainer(Engine::Transform* container);

  Engine::Event<>& OnHpChanged() override { return _onHpChanged; }
  Engine::Event<>& OnHpInitialized() override { return _onHpInitialized; }
  Engine::Event<>& OnDamaged() override { return _onDamaged; }
  Engine::Event<>& OnBeforeDead() override { return _onBeforeDead; }
  Engine::Event<>& OnDead() override { return _onDead; }
  float Hp() const override { return _hp; }
  float MaxHp() const override { return _maxHp; }
  // Units hand over a DamageInfo; a tile only reads its points.
  void ApplyDamage(const DamageInfo& damageInfo) override { ApplyDamage(damageInfo.DamagePoints); }
  // Nothing clamps: an overkill leaves Hp negative until the tile is placed again.
  void ApplyDamage(float amount);
  bool CanGetHit() const override { return true; }

  void Initialize(float hp);

private:
  Engine::Transform* _container = nullptr;
  Engine::Event<> _onHpChanged;
  Engine::Event<> _onHpInitialized;
  Engine::Event<> _onDamaged;
  Engine::Event<> _onBeforeDead;
  Engine::Event<> _onDead;
  float _hp = 0.0f;
  float _maxHp = 0.0f;
};

} // namespace Gameplay
