#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/stats/IStatOwner.h"

namespace Engine {
class Collider;
}

namespace Gameplay {

// The camp's health, what the player defends: a unit of the player's team whose maximum is
// the camp's max-health stat times its multiplier, read anew each time. Health is kept as a
// share of that maximum, so an upgrade of the maximum keeps the camp at the same share.
class CampHealthController final : public Engine::Component,
                                   public IUnitHp,
                                   public IUnitTeamController,
                                   public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(CampHealthController);

public:
  // Editor-set: the camp's body, registered for the fight by its CollisionRegister.
  Engine::Collider* bodyCollider = nullptr;

  // Health moved by delta within [0, MaxHp]; raises OnHpChanged and never kills.
  void ChangeHp(float delta);
  // Loses DamagePoints times the defense multiplier; at 0 raises OnBeforeDead, then OnDead.
  void ApplyDamage(const DamageInfo& damage) override;

  Engine::Event<>& OnHpChanged() override { return _onHpChanged; }
  Engine::Event<>& OnHpInitialized() override { return _onHpInitialized; }
  Engine::Event<>& OnDamaged() override { return _onDamaged; }
  Engine::Event<>& OnBeforeDead() override { return _onBeforeDead; }
  Engine::Event<>& OnDead() override { return _onDead; }
  float Hp() const override { return _hpNormalized * MaxHp(); }
  float MaxHp() const override;
  bool CanGetHit() const override { return true; }
  Gameplay::TeamData TeamData() const override { return TeamData::Player; }

  void OnReady() override { _onHpInitialized.Raise(); }

private:
  Stats::IDefenseMultiplierStatOwner* _defenseMultiplier = nullptr;
  Stats::IMaxHealthMultiplierStatOwner* _maxHealthMultiplier = nullptr;
  Stats::IMaxHealthStatOwner* _maxHealth = nullptr;
  Engine::Event<> _onHpChanged;
  Engine::Event<> _onHpInitialized;
  Engine::Event<> _onDamaged;
  Engine::Event<> _onBeforeDead;
  Engine::Event<> _onDead;
  float _hpNormalized = 1.0f;
};

KIV_INJECT_POINTS(CampHealthController, void, KIV_INJECT(_defenseMultiplier), KIV_INJECT(_maxHealthMultiplier),
                  KIV_INJECT(_maxHealth));

} // namespace Gameplay
