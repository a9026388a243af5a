/*
 * Plays through shopping in the real gameplay scene: the hero is put into an upgrade area, the
 * shop opens, and its buttons are pressed through their click events. Results are read from the
 * objects the game itself uses, fetched from the injector: balance, stat owners and camp health.
 * An open shop stops the static time scale, which therefore has to be restored between tests.
 */
#include "content/run/CampLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/RepairButtonController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"
#include "gameplay/upgrades/UpgradeBadgeScreen.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/WorldTargetPin.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using Gameplay::Upgrades::UpgradeScreen;
using TestSupport::HeadlessGame;

// The real gameplay scene: the hero flies into an upgrade area and shops there.
class UpgradeAreaSceneTest : public ::testing::Test {
protected:
  // The scene is loaded and run for two frames before the injector is asked for its objects. The
  // assertion is fatal, and a fatal failure in SetUp keeps the test body from running on null
  // pointers.
  void SetUp() override {
    HeadlessGame::Load("GameplayScene");
    HeadlessGame::Frames(2);
    _frame = HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>();
    _balance = HeadlessGame::Injector().Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
    _hero = HeadlessGame::Injector().Get<Engine::Transform>(Gameplay::InjectConstant::CameraTarget);
    ASSERT_TRUE(_frame && _balance && _hero);
  }
  // A test that ends or fails with the shop open would otherwise leave time stopped for the next
  // one.
  void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

  // Teleports the hero instead of steering it. The velocity is zeroed so the body does not drift
  // on from its new place, and the three frames give the area time to notice who entered or left.
  void FlyTo(glm::vec3 place) {
    _hero->SetPosition(place);
    if (auto* body = _hero->GetGameObject().GetComponent<Engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    HeadlessGame::Frames(3);
  }
  UpgradeScreen& Screen() { return _frame->Get<UpgradeScreen>(); }
  // Finds a button by its visible title, so the tests do not depend on the order of the list. A
  // missing title throws, which fails the test with that title as the message.
  const UpgradeScreen::ShownUpgrade& Button(const char* title) {
    for (const auto& shown : Screen().Buttons())
      if (shown.Button->titleText->Text() == title) return shown;
    throw std::out_of_range(title);
  }

  HeadlessGame _game{"upgrade-areas", 3};
  Kiv::UiFramework::UIFrame* _frame = nullptr;
  Kiv::Currency::CurrencyModel* _balance = nullptr;
  Engine::Transform* _hero = nullptr;
};

TEST_F(UpgradeAreaSceneTest, TheShopSellsTheHerosUpgradesWhilePlayWaitsAndABuyShowsAtOnce) {
  FlyTo(Content::CampLayout::DigUpgradeArea);
  ASSERT_TRUE(_frame->IsCreated(Engine::TypeKeyOf<UpgradeScreen>()));
  ASSERT_TRUE(Screen().IsOpened());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  ASSERT_EQ(Screen().Buttons().size(), 4u);
  EXPECT_FALSE(Screen().repairButtonController->GetGameObject().ActiveSelf());

  auto* drill = HeadlessGame::Injector().Get<Gameplay::Stats::IDrillStrengthStatOwner>();
  auto* speed = HeadlessGame::Injector().Get<Gameplay::Stats::IMotionSpeedMultiplierStatOwner>();
  auto* carry = HeadlessGame::Injector().Get<Gameplay::Stats::ICarrySizeStatOwner>();
  const float drillBefore = drill->Value(), speedBefore = speed->Value(), carryBefore = carry->Value();
  // Granted while the shop is already open, so the buttons have to become pressable without a
  // reopening.
  for (const char* ore : {"copper", "iron", "gold", "crystal"}) _balance->ChangeCurrency(ore, 100);
  for (const char* title : {"Drill Strength", "Motion Speed", "Carry Size"}) {
    ASSERT_TRUE(Button(title).Button->Button()->Interactable()) << title;
    // Raising the event calls the handlers directly, which is why Interactable is asserted first.
    Button(title).Button->Button()->OnClick.Raise();
  }
  EXPECT_GT(drill->Value(), drillBefore);
  EXPECT_GT(speed->Value(), speedBefore);
  EXPECT_GT(carry->Value(), carryBefore);
  // The grants put 300 into these three together, so a sum below 300 shows that the purchases were
  // paid for. Crystal is not part of the sum.
  EXPECT_LT(_balance->GetValue("copper") + _balance->GetValue("iron") + _balance->GetValue("gold"), 300.0f);

  Screen().ResumeButton->OnClick.Raise();
  EXPECT_FALSE(Screen().IsOpened());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(UpgradeAreaSceneTest, TheArmourySellsTheCampsUpgradesAndRepairsTheCamp) {
  auto* camp = HeadlessGame::Injector().Get<Gameplay::CampHealthController>();
  ASSERT_NE(camp, nullptr);
  // Damage comes first so that the repair has something to restore and its button can be pressed.
  camp->ChangeHp(-50.0f);
  const float maxBefore = camp->MaxHp();
  for (const char* ore : {"copper", "iron", "gold", "crystal"}) _balance->ChangeCurrency(ore, 200);
  FlyTo(Content::CampLayout::ProtectUpgradeArea);
  ASSERT_TRUE(Screen().IsOpened());
  Gameplay::RepairButtonController& repair = *Screen().repairButtonController;
  ASSERT_TRUE(repair.GetGameObject().ActiveSelf());
  // Read right before the repair, so the comparison covers the repair alone and not what happened
  // during the flight.
  const float hurt = camp->Hp();
  ASSERT_TRUE(repair.repairButton->Interactable());
  repair.repairButton->OnClick.Raise();
  EXPECT_GT(camp->Hp(), hurt);

  // The turret reads both stats on every shot.
  auto* power = HeadlessGame::Injector().Get<Gameplay::Stats::IAttackPowerStatOwner>();
  auto* rate = HeadlessGame::Injector().Get<Gameplay::Stats::IAttackSpeedMultiplierStatOwner>();
  const float powerBefore = power->Value(), rateBefore = rate->Value();
  for (const char* title : {"Max Health", "Attack Power", "Attack Speed"})
    Button(title).Button->Button()->OnClick.Raise();
  EXPECT_GT(camp->MaxHp(), maxBefore);
  EXPECT_GT(power->Value(), powerBefore);
  EXPECT_GT(rate->Value(), rateBefore);
  // Flying out closes the screen; play goes on.
  Screen().CloseButton->OnClick.Raise();
  // The close button has already shut the screen; the frames run here show that leaving the area
  // does not open it again.
  FlyTo({0.0f, 1.2f, 0.0f});
  EXPECT_FALSE(Screen().IsOpened());
}

TEST_F(UpgradeAreaSceneTest, TheShopsBadgeShowsOnceSomethingThereIsAffordable) {
  auto& badges = _frame->Get<Gameplay::Upgrades::UpgradeBadgeScreen>();
  // They open with play, after the intro.
  for (int frame = 0; frame < 600 && !badges.IsOpened(); ++frame) HeadlessGame::Frame();
  ASSERT_TRUE(badges.IsOpened());
  HeadlessGame::Frame();
  EXPECT_FALSE(badges.digTargetPin->GetGameObject().ActiveSelf());
  // No frame runs between the grant and the check, so the badge has to react to the balance change
  // itself.
  _balance->ChangeCurrency("copper", 10);
  EXPECT_TRUE(badges.digTargetPin->GetGameObject().ActiveSelf());
}

} // namespace
