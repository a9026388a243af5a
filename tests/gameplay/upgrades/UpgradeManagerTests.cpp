/*
 * Checks how upgrades are priced, bought, levelled and offered, with small hand-made providers in
 * place of real game data. A provider holds a list of upgrades under one type; the manager tracks
 * their levels and writes each change through the StatManager to the object that owns the stat.
 * Owners therefore have to be registered before a provider, because taking a provider already
 * writes start values. Buying goes through a currency model, while a direct upgrade takes no
 * payment. The last tests cover the one-call registration and the filter that hides hero upgrades
 * the run's tuning has switched off.
 */
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/stats/CampStat.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/Stats.h"
#include "gameplay/upgrades/HeroUpgradeValidator.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/upgrades/UpgradeRegistration.h"
#include "lib/currency/CurrencyModel.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Gameplay::Upgrades;
using namespace Gameplay::Stats;

namespace {

const Kiv::Currency::CurrencyData Copper{"copper", "Copper", "copper", "copper"};
const Kiv::Currency::CurrencyData Iron{"iron", "Iron", "iron", "iron"};

// The manager hands back references to the entries of this list, so the list must not grow or go
// away while a manager still knows the provider.
struct TestProvider final : IUpgradeProvider {
  std::vector<UpgradeData> upgrades;
  ::Gameplay::Upgrades::UpgradeTypeData type;
  std::span<const UpgradeData> Upgrades() const override { return upgrades; }
  const ::Gameplay::Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return type; }
};

// Builds an upgrade that keeps the address of the stat, not a copy. A table of n steps leads from
// level 1 to level n + 1, unless maxLevel ends it sooner.
UpgradeData Upgrade(const Stat& stat, float start, int maxLevel, std::vector<UpgradeProgressionData> steps) {
  return {"Up", std::move(steps), start, &stat, maxLevel};
}

// A hero provider whose drill upgrade costs 10 copper, then 5 copper + 3 iron, and has no third step.
class UpgradeManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // One hero object owns both stats. It is passed through its drill interface even for the speed
    // stat, and the right value still has to be reached from there.
    for (const Stat* stat : {static_cast<const Stat*>(&Drill()), static_cast<const Stat*>(&Speed())})
      _stats.RegisterStatOwner(*stat, static_cast<IDrillStrengthStatOwner&>(_hero));
    // Drill is worth 2 at level 1, 2 + 0.5 = 2.5 at level 2 and 2.5 + 1.25 = 3.75 at level 3.
    // Speed has a top level of 1 and no steps, so it begins at its end.
    _provider.upgrades = {
        Upgrade(Drill(), 2, UpgradeData::NoLimit, {{{{&Copper, 10}}, 0.5f}, {{{&Copper, 5}, {&Iron, 3}}, 1.25f}}),
        Upgrade(Speed(), 1, 1, {})};
    // Has to follow the owner registration above, since this call writes the start values 2 and 1
    // into the hero.
    _manager.RegisterProvider(_provider);
  }
  static const DrillStrengthStat& Drill() { return StatAssets::Get<DrillStrengthStat>(); }
  static const MotionSpeedMultiplierStat& Speed() { return StatAssets::Get<MotionSpeedMultiplierStat>(); }
  const UpgradeData& DrillUpgrade() const { return _provider.upgrades[0]; }
  // Sets balances outright although ChangeCurrency takes a difference: with 9.5 copper left over,
  // Fund(10, 0) adds 0.5. Leftovers of an earlier case therefore don't leak into the next one.
  void Fund(float copper, float iron) {
    _currency.ChangeCurrency("copper", copper - _currency.GetValue("copper"));
    _currency.ChangeCurrency("iron", iron - _currency.GetValue("iron"));
  }

  HeroStat _hero;
  StatManager _stats;
  TestProvider _provider;
  // Built from _stats, so it must stay declared below it: members are constructed in the order of
  // declaration and destroyed in reverse.
  UpgradeManager _manager{_stats};
  Kiv::Currency::CurrencyModel _currency;
};

TEST_F(UpgradeManagerTest, RegisteringSetsEveryStatToItsStartValue) {
  EXPECT_FLOAT_EQ(_stats.Get(Drill()), 2.0f);
  // Reads the hero directly and not through the StatManager, which shows that the start value
  // reached the owner itself.
  EXPECT_FLOAT_EQ(static_cast<IMotionSpeedMultiplierStatOwner&>(_hero).Value(), 1.0f);
  EXPECT_EQ(_manager.GetUpgradeLevel(DrillUpgrade()), 1);
}

TEST_F(UpgradeManagerTest, EachLevelAddsItsStepsValueAndRaisesOneEvent) {
  std::vector<int> levels;
  // The event carries the provider's own entry, compared by address, and the level just reached:
  // two upgrades from level 1 report 2 and 3.
  _manager.OnUpgraded().Subscribe([&](const UpgradeData& u, int level) {
    EXPECT_EQ(&u, &DrillUpgrade());
    levels.push_back(level);
  });
  _manager.Upgrade(DrillUpgrade());
  EXPECT_FLOAT_EQ(_stats.Get(Drill()), 2.5f);
  _manager.Upgrade(DrillUpgrade());
  EXPECT_FLOAT_EQ(_stats.Get(Drill()), 3.75f);
  EXPECT_EQ(levels, (std::vector<int>{2, 3}));
  EXPECT_EQ(_manager.GetUpgradeLevel(DrillUpgrade()), 3);
}

// Buying takes the whole price of the step or nothing, and only while a step is left.
TEST_F(UpgradeManagerTest, BuyingSpendsTheWholePriceOrNothing) {
  int events = 0;
  _manager.OnUpgraded().Subscribe([&](const UpgradeData&, int) { ++events; });
  struct Case {
    float Copper, Iron;
    bool Bought;
    float CopperAfter, IronAfter;
  };
  // First step: 10 copper.
  for (const Case& c : {Case{9.5f, 100, false, 9.5f, 100}, Case{10, 0, true, 0, 0}}) {
    // Both balances are set before each attempt, so a refusal shows as unchanged numbers. The
    // successful row must come last, because it moves the upgrade on to the second step, which the
    // next loop prices.
    Fund(c.Copper, c.Iron);
    EXPECT_EQ(_manager.Buy(DrillUpgrade(), _currency), c.Bought) << c.Copper;
    EXPECT_FLOAT_EQ(_currency.GetValue("copper"), c.CopperAfter);
    EXPECT_FLOAT_EQ(_currency.GetValue("iron"), c.IronAfter);
  }
  // Second step: 5 copper and 3 iron; one of the two short spends neither.
  for (const Case& c : {Case{100, 2, false, 100, 2}, Case{4, 100, false, 4, 100}, Case{5, 3, true, 0, 0}}) {
    // The refused rows have plenty of the other currency. If copper were taken before iron was
    // checked, the first row would end at 95 copper and not at 100.
    Fund(c.Copper, c.Iron);
    EXPECT_EQ(_manager.Buy(DrillUpgrade(), _currency), c.Bought) << c.Copper << " " << c.Iron;
    EXPECT_FLOAT_EQ(_currency.GetValue("copper"), c.CopperAfter);
    EXPECT_FLOAT_EQ(_currency.GetValue("iron"), c.IronAfter);
  }
  // Five attempts, two purchases: a refused one raises no event and leaves the stat alone, so
  // drill ends at 2 + 0.5 + 1.25.
  EXPECT_EQ(events, 2);
  EXPECT_FLOAT_EQ(_stats.Get(Drill()), 3.75f);
}

// The table has two steps and no limit: level 3 is the end, and nothing more can be bought.
TEST_F(UpgradeManagerTest, NoLevelPastTheTablesEnd) {
  _manager.Upgrade(DrillUpgrade());
  _manager.Upgrade(DrillUpgrade());
  // A thousand of each currency rules out the price as the reason for the refusals that follow.
  Fund(1000, 1000);
  EXPECT_TRUE(_manager.IsMaxedOut(DrillUpgrade()));
  EXPECT_TRUE(_manager.CurrentCosts(DrillUpgrade()).empty());
  EXPECT_FALSE(_manager.IsAffordable(DrillUpgrade(), _currency));
  // Buy answers false at the end of the table, while a direct Upgrade throws, so a caller of
  // Upgrade has to ask IsMaxedOut first. Neither call may change the balance, the stat or the
  // level.
  EXPECT_FALSE(_manager.Buy(DrillUpgrade(), _currency));
  EXPECT_THROW(_manager.Upgrade(DrillUpgrade()), std::out_of_range);
  EXPECT_FLOAT_EQ(_currency.GetValue("copper"), 1000.0f);
  EXPECT_FLOAT_EQ(_stats.Get(Drill()), 3.75f);
  EXPECT_EQ(_manager.GetUpgradeLevel(DrillUpgrade()), 3);
}

TEST_F(UpgradeManagerTest, MaxLevelOneIsMaxedOutFromTheStart) {
  const UpgradeData& speed = _provider.upgrades[1];
  EXPECT_TRUE(_manager.IsMaxedOut(speed));
  // With no step left there is nothing to pay for, and that counts as not affordable. A step with
  // an empty price is different: it is free and can be bought.
  EXPECT_FALSE(_manager.IsAffordable(speed, _currency));
}

TEST_F(UpgradeManagerTest, AnyAffordableFollowsTheBalances) {
  // Only drill can make the answer true, as speed is maxed out. Its first step costs 10 copper, so
  // the answer is no at 0, yes at 10 and no again at 9.
  EXPECT_FALSE(_manager.AnyAffordable(_provider.type, _currency));
  Fund(10, 0);
  EXPECT_TRUE(_manager.AnyAffordable(_provider.type, _currency));
  _currency.ChangeCurrency("copper", -1);
  EXPECT_FALSE(_manager.AnyAffordable(_provider.type, _currency));
}

TEST_F(UpgradeManagerTest, ProvidersAreFoundByTypeOnce) {
  TestProvider other;
  // Both types are default-made with nothing filled in, and the manager still tells them apart, so
  // a type has to be looked up through the very object the provider returns.
  EXPECT_THROW(_manager.GetUpgradesByType(other.type), std::out_of_range);
  // A separate provider that reports the type of the registered one. Its list is empty, so the
  // refusal can only come from the type being taken already.
  struct Alias final : IUpgradeProvider {
    const TestProvider* Of;
    std::span<const UpgradeData> Upgrades() const override { return {}; }
    const ::Gameplay::Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return Of->type; }
  } alias;
  alias.Of = &_provider;
  EXPECT_THROW(_manager.RegisterProvider(alias, [](const UpgradeData&) { return true; }), std::invalid_argument);
  int count = 0;
  // Comparing addresses requires the provider's own entries in their own order, not equal copies.
  // The macro evaluates its arguments once, so count moves by one per entry.
  for (const UpgradeData& u : _manager.GetUpgradesByType(_provider.type)) EXPECT_EQ(&u, &_provider.upgrades[count++]);
  EXPECT_EQ(count, 2);
}

// A run's start records the owner of each upgrade's stat, then sets the start values; a stat
// registered already (by a base value) stops it before the provider is taken.
TEST(UpgradeRegistrationTest, RegistersEveryStatThenTheProvider) {
  CampStat camp;
  StatManager stats;
  TestProvider provider;
  provider.upgrades = {Upgrade(StatAssets::Get<MaxHealthStat>(), 100, 2, {{{}, 20}}),
                       Upgrade(StatAssets::Get<DefenseMultiplierStat>(), 1, 2, {{{}, -0.1f}})};
  UpgradeManager manager(stats);
  RegisterUpgradeProvider(stats, manager, provider, static_cast<IDefenseStatOwner&>(camp));
  EXPECT_FLOAT_EQ(static_cast<IMaxHealthStatOwner&>(camp).Value(), 100.0f);
  manager.Upgrade(provider.upgrades[1]);
  // Steps are added even for a multiplier, so a negative one lowers it: 1 + (-0.1) = 0.9.
  EXPECT_FLOAT_EQ(static_cast<IDefenseMultiplierStatOwner&>(camp).Value(), 0.9f);

  // The manager is new but the stats are not: they still hold the owners from the first call, and
  // that is where the clash arises.
  UpgradeManager again(stats);
  EXPECT_THROW(RegisterUpgradeProvider(stats, again, provider, static_cast<IDefenseStatOwner&>(camp)),
               std::invalid_argument);
  EXPECT_THROW(again.GetUpgradesByType(provider.type), std::out_of_range);
}

// Carry strength is offered only with weight on, carry size only with the carry limit on; the
// camp's list is never filtered.
TEST(HeroUpgradeValidatorTest, OffersFollowTheRunTuning) {
  HeroStat hero;
  CampStat camp;
  StatManager stats;
  const Stat* heroStats[] = {&StatAssets::Get<CarryStrengthMultiplierStat>(), &StatAssets::Get<CarrySizeStat>(),
                             &StatAssets::Get<DrillStrengthStat>()};
  TestProvider heroProvider, campProvider;
  for (const Stat* s : heroStats) {
    stats.RegisterStatOwner(*s, static_cast<ICarrySizeStatOwner&>(hero));
    heroProvider.upgrades.push_back(Upgrade(*s, 1, 2, {{{}, 1}}));
  }
  // An upgrade tied to no stat can't match either switch, so it is offered in all four cases.
  heroProvider.upgrades.push_back({"No stat", {{{}, 1}}, 0, nullptr, 2});
  stats.RegisterStatOwner(StatAssets::Get<AttackPowerStat>(), static_cast<IDefenseStatOwner&>(camp));
  campProvider.upgrades.push_back(Upgrade(StatAssets::Get<AttackPowerStat>(), 1, 2, {{{}, 1}}));

  struct Case {
    bool Weight, CarrySize;
    std::vector<const UpgradeData*> Offered;
  };
  // Addresses of the entries are taken only now that the list is complete, because a later
  // push_back could move them.
  const auto& h = heroProvider.upgrades;
  const Case cases[] = {{true, true, {&h[0], &h[1], &h[2], &h[3]}},
                        {false, true, {&h[1], &h[2], &h[3]}},
                        {true, false, {&h[0], &h[2], &h[3]}},
                        {false, false, {&h[2], &h[3]}}};
  for (const Case& c : cases) {
    Gameplay::GameplayConfigData config;
    config.weightEnabled = c.Weight;
    config.carrySizeEnabled = c.CarrySize;
    // A new manager for each case starts the levels at 1 again, so the free purchase at the end of
    // the loop reaches 2 every time.
    UpgradeManager manager(stats);
    manager.RegisterProvider(heroProvider, HeroUpgradeValidator(config));
    manager.RegisterProvider(campProvider);
    std::vector<const UpgradeData*> offered;
    for (const UpgradeData& u : manager.GetUpgradesByType(heroProvider.type)) offered.push_back(&u);
    EXPECT_EQ(offered, c.Offered) << c.Weight << c.CarrySize;
    int camps = 0;
    for (const UpgradeData& u : manager.GetUpgradesByType(campProvider.type)) camps += &u == &campProvider.upgrades[0];
    EXPECT_EQ(camps, 1);
    // An empty price is always affordable, and an upgrade without a stat still levels up.
    Kiv::Currency::CurrencyModel none;
    EXPECT_TRUE(manager.Buy(h[3], none));
    EXPECT_EQ(manager.GetUpgradeLevel(h[3]), 2);
  }
}

} // namespace
