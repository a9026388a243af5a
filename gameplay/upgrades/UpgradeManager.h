#pragma once
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/upgrades/IUpgradeProvider.h"

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>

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

  // The offered upgrades of one provider, filtered as they are iterated, so walking them (the
  // badges do, every frame) allocates nothing.
  class OfferedUpgrades {
  public:
    class Iterator {
    public:
      using value_type = UpgradeData;
      using difference_type = std::ptrdiff_t;

      Iterator() = default;
      Iterator(const UpgradeData* at, const UpgradeData* end, const Validator* validator)
          : _at(at), _end(end), _validator(validator) {
        SkipRefused();
      }
      const UpgradeData& operator*() const { return *_at; }
      Iterator& operator++() {
        ++_at;
        SkipRefused();
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
      void SkipRefused() {
        while (_at != _end && *_validator && !(*_validator)(*_at)) ++_at;
      }

      const UpgradeData* _at = nullptr;
      const UpgradeData* _end = nullptr;
      const Validator* _validator = nullptr;
    };

    OfferedUpgrades(std::span<const UpgradeData> upgrades, const Validator& validator)
        : _upgrades(upgrades), _validator(&validator) {}
    Iterator begin() const { return {_upgrades.data(), _upgrades.data() + _upgrades.size(), _validator}; }
    Iterator end() const {
      const UpgradeData* last = _upgrades.data() + _upgrades.size();
      return {last, last, _validator};
    }

  private:
    std::span<const UpgradeData> _upgrades;
    const Validator* _validator;
  };

  // The offered upgrades of the provider of that type, in list order, evaluated as iterated.
  // Throws std::out_of_range when no registered provider has the type.
  OfferedUpgrades GetUpgradesByType(const UpgradeTypeData& upgradeTypeData) const {
    const Registration& registration = RegistrationOf(upgradeTypeData);
    return {registration.Provider->Upgrades(), registration.Offers};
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
  struct Registration {
    const IUpgradeProvider* Provider;
    Validator Offers;
  };
  // Throws std::out_of_range when no registered provider has the type.
  const Registration& RegistrationOf(const UpgradeTypeData& upgradeTypeData) const;

  Stats::StatManager* _statManager = nullptr;
  std::unordered_map<const UpgradeData*, int> _upgradeLevels;
  // By provider type; a map, so the validators stay where they are while the views above read them.
  std::map<const UpgradeTypeData*, Registration> _registrations;
  Engine::Event<const UpgradeData&, int> _onUpgraded;
};

KIV_INJECT_POINTS(UpgradeManager, void, KIV_INJECT(_statManager));

} // namespace Gameplay::Upgrades
