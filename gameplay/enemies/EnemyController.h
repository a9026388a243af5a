#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/combat/IUnitTarget.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/enemies/EnemyInfo.h"

namespace Gameplay {

// The root of every enemy: its health, its attack on contact (once per touch), its team and
// its target. Behaviours beside it move it, make it shoot or freeze it.
class EnemyController final : public Engine::Component,
                              public IUnitHp,
                              public IUnitAttack,
                              public IUnitTeamController,
                              public IUnitTarget {
public:
  // Raised on death between OnBeforeDead and OnDead: the template's death effects.
  Engine::Event<> onDeadEvent;
  // Raised each time its touch hits a unit.
  Engine::Event<> OnAttack;

  // Full health of info.Hp, with the kind's attack times the multiplier; raises OnHpInitialized.
  void Initialize(const EnemyInfo& info);
  // Health moved by delta within [0, MaxHp]; never kills.
  void ChangeHp(float delta);

  Engine::Event<>& OnHpChanged() override { return _onHpChanged; }
  Engine::Event<>& OnHpInitialized() override { return _onHpInitialized; }
  Engine::Event<>& OnDamaged() override { return _onDamaged; }
  Engine::Event<>& OnBeforeDead() override { return _onBeforeDead; }
  Engine::Event<>& OnDead() override { return _onDead; }
  float Hp() const override { return _hp; }
  float MaxHp() const override { return _maxHp; }
  void ApplyDamage(const DamageInfo& damage) override;
  bool CanGetHit() const override { return true; }

  bool CanAttack() const override { return _canAttack; }
  void SetCanAttack(bool canAttack) override { _canAttack = canAttack; }
  float AttackPower() const override;
  void NotifyOpponentHit(Engine::Transform&) override { OnAttack.Raise(); }
  Gameplay::CollisionMode CollisionMode() const override { return CollisionMode::Enter; }

  Gameplay::TeamData TeamData() const override { return TeamData::Enemy; }

  Engine::Transform* Target() const override { return _target; }
  void SetTarget(Engine::Transform* target) override { _target = target; }

private:
  Engine::Event<> _onHpChanged;
  Engine::Event<> _onHpInitialized;
  Engine::Event<> _onDamaged;
  Engine::Event<> _onBeforeDead;
  Engine::Event<> _onDead;
  float _hp = 0.0f;
  float _maxHp = 0.0f;
  const IAttacker* _attacker = nullptr;
  float _attackMultiplier = 1.0f;
  bool _canAttack = true;
  Engine::Transform* _target = nullptr;
};

} // namespace Gameplay
