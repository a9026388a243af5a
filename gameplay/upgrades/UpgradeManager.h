#pragma once
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/upgrades/IUpgradeProvider.h"

#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <unordered_map>
#include <vector>

namespace Kiv::Currency {
class ICurrencyInfo;
}

namespace Gameplay::Stats {
class StatManager;
}

namespace Gameplay::Upgrades {

// The run's upgrade levels: which providers sell what, what the next level costs, and buying
// it, which raises the upgrade's stat through the stat registry. Levels last for the run.
class UpgradeManager {
  KIV_INJECTABLE(UpgradeManager);

public:
  // Says whether a provider's upgrade is offered; none offers every upgrade.
  using Validator = std::function<bool(const UpgradeData&)>;

  UpgradeManager() = default;
  explicit UpgradeManager(Stats::StatManager& statManager) : _statManager(&statManager) {}

  // Adds the provider, keeps its validator, and sets each upgrade's stat to its StartValue, in
  // list order. The provider must outlive the manager. Throws std::invalid_argument when a
  // provider of the same UpgradeTypeData is registered already (and then changes nothing).
  void RegisterProvider(const IUpgradeProvider& upgradeProvider, Validator validator = {});

  // The offered upgrades of the provider of that type, in list order, evaluated as iterated.
  // Throws std::out_of_range when no registered provider has the type.
  auto GetUpgradesByType(const UpgradeTypeData& upgradeTypeData) const {
    const Validator* validator = &ValidatorOf(upgradeTypeData);
    return ProviderOf(upgradeTypeData).Upgrades() |
           std::views::filter([validator](const UpgradeData& u) { return !*validator || (*validator)(u); });
  }

  // The stored level, or 1 for an upgrade never bought.
  int GetUpgradeLevel(const UpgradeData& upgradeData) const;
  // At MaxLevel, or past the last progression entry: nothing more to buy.
  bool IsMaxedOut(const UpgradeData& upgradeData) const;
  // The price of the next level; empty when maxed out.
  std::span<const CostData> CurrentCosts(const UpgradeData& upgradeData) const;
  // Not maxed out, and every cost of the next level covered by its currency's balance.
  bool IsAffordable(const UpgradeData& upgradeData, Kiv::Currency::ICurrencyInfo& currency) const;
  // True when some offered upgrade of the type is affordable (the camp's badges).
  bool AnyAffordable(const UpgradeTypeData& upgradeTypeData, Kiv::Currency::ICurrencyInfo& currency) const;

  // Buys one level without looking at price or limit: adds the step's value to the stat and
  // raises OnUpgraded. Throws std::out_of_range when the progressions have no entry for the
  // level, changing nothing.
  void Upgrade(const UpgradeData& upgradeData);
  // Buys one level when it is affordable: takes every cost of the step from its currency, in
  // order, then upgrades. False, with nothing spent, when it is not.
  bool Buy(const UpgradeData& upgradeData, Kiv::Currency::ICurrencyInfo& currency);

  // Raised once per level bought, with the upgrade and its new level.
  Engine::Event<const UpgradeData&, int>& OnUpgraded() { return _onUpgraded; }

private:
  const IUpgradeProvider& ProviderOf(const UpgradeTypeData& upgradeTypeData) const;
  const Validator& ValidatorOf(const UpgradeTypeData& upgradeTypeData) const;

  Stats::StatManager* _statManager = nullptr;
  std::unordered_map<const UpgradeData*, int> _upgradeLevels;
  std::vector<const IUpgradeProvider*> _upgradeProviders;
  // A map, so the validators stay where they are while the views above read them.
  std::map<const UpgradeTypeData*, Validator> _upgradeValidators;
  Engine::Event<const UpgradeData&, int> _onUpgraded;
};

KIV_INJECT_POINTS(UpgradeManager, void, KIV_INJECT(_statManager));

} // namespace Gameplay::Upgrades
