/*
 * Keeps the level of each upgrade and turns purchases into stat changes. Registrations and levels
 * are keyed by address, so callers must pass the provider's own objects: a copy of an upgrade
 * would read as level 1. Buy checks the price, spends it and hands over to Upgrade, which changes
 * the stat, stores the level and tells the listeners.
 */
#include "gameplay/upgrades/UpgradeManager.h"

#include "gameplay/stats/StatManager.h"
#include "lib/currency/ICurrencyInfo.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay::Upgrades {

void UpgradeManager::RegisterProvider(const IUpgradeProvider& upgradeProvider, Validator validator) {
  // emplace leaves an existing entry untouched and reports false, so a duplicate throws before a
  // level or stat is set.
  if (!_registrations.emplace(&upgradeProvider.UpgradeTypeData(), Registration{&upgradeProvider, std::move(validator)})
           .second)
    throw std::invalid_argument("An upgrade provider of this upgrade type is already registered");
  // Every level is held from the start, so a purchase in play takes nothing from the heap.
  for (const UpgradeData& upgrade : upgradeProvider.Upgrades()) {
    _upgradeLevels.emplace(&upgrade, 1);
    if (upgrade.Stat) _statManager->Set(*upgrade.Stat, upgrade.StartValue);
  }
}

const UpgradeManager::Registration& UpgradeManager::RegistrationOf(const UpgradeTypeData& upgradeTypeData) const {
  auto it = _registrations.find(&upgradeTypeData);
  if (it == _registrations.end()) throw std::out_of_range("No upgrade provider is registered for this upgrade type");
  return it->second;
}

int UpgradeManager::GetUpgradeLevel(const UpgradeData& upgradeData) const {
  auto it = _upgradeLevels.find(&upgradeData);
  return it == _upgradeLevels.end() ? 1 : it->second;
}

bool UpgradeManager::IsMaxedOut(const UpgradeData& upgradeData) const {
  const int level = GetUpgradeLevel(upgradeData);
  if (upgradeData.MaxLevel != UpgradeData::NoLimit && level >= upgradeData.MaxLevel) return true;
  // With three progressions and no limit, level 3 gives index 2 and can still be bought, while
  // level 4 gives index 3 and is maxed out. A MaxLevel of 2 stops it at level 2.
  return static_cast<size_t>(level - 1) >= upgradeData.Progressions().size();
}

std::span<const CostData> UpgradeManager::CurrentCosts(const UpgradeData& upgradeData) const {
  // This guard also keeps the index below inside the progressions.
  if (IsMaxedOut(upgradeData)) return {};
  return upgradeData.Progressions()[static_cast<size_t>(GetUpgradeLevel(upgradeData) - 1)].Costs();
}

bool UpgradeManager::IsAffordable(const UpgradeData& upgradeData, Kiv::Currency::ICurrencyInfo& currency) const {
  // Needed although CurrentCosts handles the case: its empty list would pass the loop and make a
  // maxed-out upgrade look free.
  if (IsMaxedOut(upgradeData)) return false;
  for (const CostData& cost : CurrentCosts(upgradeData))
    if (currency.GetValue(cost.CurrencyData->Uid) < cost.Quantity) return false;
  return true;
}

bool UpgradeManager::AnyAffordable(const UpgradeTypeData& upgradeTypeData,
                                   Kiv::Currency::ICurrencyInfo& currency) const {
  for (const UpgradeData& upgrade : GetUpgradesByType(upgradeTypeData))
    if (IsAffordable(upgrade, currency)) return true;
  return false;
}

void UpgradeManager::Upgrade(const UpgradeData& upgradeData) {
  const int level = GetUpgradeLevel(upgradeData);
  const auto progressions = upgradeData.Progressions();
  if (level < 1 || static_cast<size_t>(level - 1) >= progressions.size())
    throw std::out_of_range(fmt::format("Upgrade {0} has no step for level {1}", upgradeData.Title, level));
  // Value is a change, not the new total: at level 2 entry 1 is added to what the stat holds.
  if (upgradeData.Stat) _statManager->Change(*upgradeData.Stat, progressions[static_cast<size_t>(level - 1)].Value);
  _upgradeLevels[&upgradeData] = level + 1;
  // Raised last, so listeners that ask for the level already get the new one.
  _onUpgraded.Raise(upgradeData, level + 1);
}

bool UpgradeManager::Buy(const UpgradeData& upgradeData, Kiv::Currency::ICurrencyInfo& currency) {
  if (!IsAffordable(upgradeData, currency)) return false;
  // The level rises only after this loop, so the costs taken are the ones just checked.
  for (const CostData& cost : CurrentCosts(upgradeData))
    currency.ChangeCurrency(cost.CurrencyData->Uid, -cost.Quantity);
  Upgrade(upgradeData);
  return true;
}

} // namespace Gameplay::Upgrades
