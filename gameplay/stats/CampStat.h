/*
 * Keeps seven floats for the camp, each reached through its own stat-owner interface. Value() or
 * SetValue() on one interface calls the matching hook here, and a Stat reaches the same float by
 * casting an IStatOwner to that interface. IStatOwner is a virtual base, so the object still
 * converts to one IStatOwner despite its seven interfaces.
 */
#pragma once
#include "gameplay/stats/IStatOwner.h"

namespace Gameplay::Stats {

// The camp's stat values for one run; all start at 1.
class CampStat final : public IAttackPowerStatOwner,
                       public IDefenseStatOwner,
                       public IMaxHealthStatOwner,
                       public IAttackPowerMultiplierStatOwner,
                       public IAttackSpeedMultiplierStatOwner,
                       public IDefenseMultiplierStatOwner,
                       public IMaxHealthMultiplierStatOwner {
protected:
  // Value() called on a CampStat itself would be ambiguous among the seven bases, so callers hold
  // a reference to one interface.
  float GetAttackPower() const override { return _attackPower; }
  void SetAttackPower(float v) override { _attackPower = v; }
  float GetDefense() const override { return _defense; }
  void SetDefense(float v) override { _defense = v; }
  float GetMaxHealth() const override { return _maxHealth; }
  void SetMaxHealth(float v) override { _maxHealth = v; }
  float GetAttackPowerMultiplier() const override { return _attackPowerMultiplier; }
  void SetAttackPowerMultiplier(float v) override { _attackPowerMultiplier = v; }
  float GetAttackSpeedMultiplier() const override { return _attackSpeedMultiplier; }
  void SetAttackSpeedMultiplier(float v) override { _attackSpeedMultiplier = v; }
  float GetDefenseMultiplier() const override { return _defenseMultiplier; }
  void SetDefenseMultiplier(float v) override { _defenseMultiplier = v; }
  float GetMaxHealthMultiplier() const override { return _maxHealthMultiplier; }
  void SetMaxHealthMultiplier(float v) override { _maxHealthMultiplier = v; }

private:
  // A multiplier of 1 leaves a product unchanged until something sets it.
  float _attackPower = 1, _defense = 1, _maxHealth = 1, _attackPowerMultiplier = 1, _attackSpeedMultiplier = 1,
        _defenseMultiplier = 1, _maxHealthMultiplier = 1;
};

} // namespace Gameplay::Stats
