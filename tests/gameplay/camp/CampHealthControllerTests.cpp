/*
 * Drives a camp's health through hits, direct changes and stat changes, and checks both the
 * resulting numbers and the order of the events raised. One CampStat is bound under three stat
 * interfaces, so a test changes defense or maximum health by writing the stat while the injected
 * controller stays the same. Subscribed events append their names to one string, so a sequence of
 * events is compared as text.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "frame/InjectionContainer.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/stats/CampStat.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Gameplay::Stats;

class CampHealthTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind<IDefenseMultiplierStatOwner>(&stat);
    injector.Bind<IMaxHealthMultiplierStatOwner>(&stat);
    injector.Bind<IMaxHealthStatOwner>(&stat);
    static_cast<IMaxHealthStatOwner&>(stat).SetValue(100.0f);
    camp = Engine::GameObject::Create("Camp")->AddComponent<Gameplay::CampHealthController>();
    Record(camp->OnHpInitialized(), "initialized ");
    Record(camp->OnHpChanged(), "changed ");
    Record(camp->OnDamaged(), "damaged ");
    Record(camp->OnBeforeDead(), "before ");
    Record(camp->OnDead(), "dead ");
    // Injection comes last: it needs the bindings above, and it raises the initialized event,
    // which the log would miss if the subscriptions came later.
    injector.Inject(camp);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  void Record(Engine::Event<>& event, const char* name) {
    event.Subscribe([this, name] { events += name; });
  }
  void Hit(float points) { camp->ApplyDamage(Gameplay::DamageInfo{nullptr, points}); }

  CampStat stat;
  Gameplay::CampHealthController* camp = nullptr;
  std::string events;
};

TEST_F(CampHealthTest, AHitLosesItsPointsTimesTheDefenseMultiplier) {
  EXPECT_EQ(events, "initialized ");
  static_cast<IDefenseMultiplierStatOwner&>(stat).SetValue(0.5f);
  events.clear();
  Hit(30.0f);
  // 30 points times 0.5 cost 15, so 100 falls to 85.
  EXPECT_FLOAT_EQ(camp->Hp(), 85.0f);
  EXPECT_EQ(events, "changed damaged ");
}

TEST_F(CampHealthTest, RaisingTheMaximumKeepsTheShareOfHealthWithoutAnEvent) {
  Hit(50.0f);
  events.clear();
  static_cast<IMaxHealthMultiplierStatOwner&>(stat).SetValue(2.0f);
  // 50 of 100 is half, and half of the doubled maximum of 200 is 100.
  EXPECT_FLOAT_EQ(camp->Hp(), 100.0f);
  EXPECT_FLOAT_EQ(camp->MaxHp(), 200.0f);
  EXPECT_EQ(events, "");
}

TEST_F(CampHealthTest, ChangeHpStopsAtTheMaximumAndAtZeroWithoutKilling) {
  Hit(10.0f);
  // 90 + 40 would give 130, so the maximum of 100 cuts it off.
  camp->ChangeHp(40.0f);
  EXPECT_FLOAT_EQ(camp->Hp(), 100.0f);
  events.clear();
  camp->ChangeHp(-500.0f);
  EXPECT_FLOAT_EQ(camp->Hp(), 0.0f);
  EXPECT_EQ(events, "changed ");
}

TEST_F(CampHealthTest, EveryHitThatLeavesNoHealthRaisesTheDeathEventsOnce) {
  events.clear();
  Hit(150.0f);
  EXPECT_FLOAT_EQ(camp->Hp(), 0.0f);
  EXPECT_EQ(events, "changed damaged before dead ");
  events.clear();
  // The camp is already at 0 here, so "once" means once per hit, not once per camp.
  Hit(1.0f);
  EXPECT_EQ(events, "changed damaged before dead ");
}

TEST_F(CampHealthTest, ACampWithoutAMaximumReadsEmptyRatherThanNotANumber) {
  static_cast<IMaxHealthStatOwner&>(stat).SetValue(0.0f);
  camp->ChangeHp(10.0f);
  static_cast<IMaxHealthStatOwner&>(stat).SetValue(100.0f);
  EXPECT_FLOAT_EQ(camp->Hp(), 0.0f);
}

} // namespace
