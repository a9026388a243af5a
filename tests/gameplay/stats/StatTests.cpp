/*
 * Checks the stats of hero and camp and the manager that reads and changes them. A stat object
 * holds no number itself: it reaches the number through an owner interface, and one owner can
 * implement several of them, each with its own value. The manager maps a stat to the owner
 * registered for it, so registration has to come before use.
 */
#include "gameplay/stats/CampStat.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/Stats.h"

#include <gtest/gtest.h>

using namespace Gameplay::Stats;

TEST(StatTest, OwnersStartWithTheirInitialValues) {
  HeroStat hero;
  CampStat camp;
  EXPECT_FLOAT_EQ(static_cast<ICarrySizeStatOwner&>(hero).Value(), 3.0f);
  for (const Stat* s : StatAssets::All()) {
    // Searching backwards from position 0 tests for a prefix. Carry, drill and motion stats go to
    // the hero, the rest to the camp. The hero is handed over through one fixed interface, so the
    // stat has to find the interface it needs from there.
    IStatOwner& owner =
        s->Name().rfind("Carry", 0) == 0 || s->Name().rfind("Drill", 0) == 0 || s->Name() == "MotionSpeedMultiplier"
            ? static_cast<IStatOwner&>(static_cast<ICarrySizeStatOwner&>(hero))
            : static_cast<IStatOwner&>(static_cast<IDefenseStatOwner&>(camp));
    EXPECT_FLOAT_EQ(s->Get(owner), s->Name() == "CarrySize" ? 3.0f : 1.0f) << s->Name();
  }
}

TEST(StatTest, EachInterfaceKeepsItsOwnNumber) {
  HeroStat hero;
  static_cast<IDrillStrengthStatOwner&>(hero).SetValue(5);
  EXPECT_FLOAT_EQ(static_cast<IDrillStrengthStatOwner&>(hero).Value(), 5.0f);
  EXPECT_FLOAT_EQ(static_cast<ICarryStrengthStatOwner&>(hero).Value(), 1.0f);
}

TEST(StatTest, BaseValuePlusModifierTimesMultiplier) {
  HeroStat hero;
  StatManager stats;
  const auto& drill = StatAssets::Get<DrillStrengthStat>();
  const auto& mult = StatAssets::Get<DrillStrengthMultiplierStat>();
  stats.RegisterStatOwner(drill, static_cast<IDrillStrengthStatOwner&>(hero));
  stats.RegisterStatOwner(mult, static_cast<IDrillStrengthStatOwner&>(hero));
  stats.Set(drill, 5);
  stats.Change(drill, 2);
  stats.Set(mult, 1.5f);
  EXPECT_FLOAT_EQ(stats.Get(drill) * stats.Get(mult), 10.5f);
  // 5 + 2 - 10 is -3: the manager does not stop a stat at zero.
  stats.Change(drill, -10);
  EXPECT_FLOAT_EQ(stats.Get(drill), -3.0f);
}

TEST(StatTest, RegistryErrors) {
  HeroStat hero;
  CampStat camp;
  StatManager stats;
  const auto& drill = StatAssets::Get<DrillStrengthStat>();
  EXPECT_THROW(stats.Get(drill), std::out_of_range);
  // Registering with the wrong kind of owner is accepted; the mismatch shows only when the stat is
  // used, below.
  stats.RegisterStatOwner(drill, static_cast<IDefenseStatOwner&>(camp));
  // The stat is taken already, so even the fitting owner is refused and the camp stays registered.
  EXPECT_THROW(stats.RegisterStatOwner(drill, static_cast<IDrillStrengthStatOwner&>(hero)), std::invalid_argument);
  EXPECT_THROW(stats.Set(drill, 1), std::bad_cast); // a hero stat registered with the camp
  EXPECT_EQ(StatAssets::Find("MaxHealth"), &StatAssets::Get<MaxHealthStat>());
  EXPECT_EQ(StatAssets::Find("Nope"), nullptr);
}
