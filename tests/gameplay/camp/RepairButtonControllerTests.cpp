/*
 * Checks a repair button against a real camp, a real currency balance and a small repair
 * configuration. The fixture wires these through the shared injector; the tests then move health
 * or copper, call Refresh where the button should notice, and raise the click event in place of a
 * press. Balance and health changes alone are not relied on to update the button, so a test can
 * also press it while its state is stale.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/InjectionContainer.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/RepairButtonController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/CampStat.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"

#include <gtest/gtest.h>

namespace {

using namespace Gameplay::Stats;

const Kiv::Currency::CurrencyData Copper{"copper", "Copper", "copper", "copper"};

// A camp of 100 health and a repair of 40 health for 10 copper.
class RepairButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
    injector.Bind<IDefenseMultiplierStatOwner>(&stat);
    injector.Bind<IMaxHealthMultiplierStatOwner>(&stat);
    injector.Bind<IMaxHealthStatOwner>(&stat);
    static_cast<IMaxHealthStatOwner&>(stat).SetValue(100.0f);
    camp = Engine::GameObject::Create("Camp")->AddComponent<Gameplay::CampHealthController>();
    injector.Inject(camp);
    injector.Bind(camp);
    data.repairCost = 10.0f;
    data.repairCurrency = &Copper;
    data.repairValue = 40.0f;
    injector.Bind<Gameplay::IRepairData>(&data);
    // The balance is bound under a key, so the controller receives the run's resource balance and
    // not just any CurrencyModel.
    injector.Bind(&balance, Gameplay::InjectConstant::ResourceCurrency);

    // The object starts inactive and is activated only once the button and label are assigned, so
    // code that runs on activation finds both.
    Engine::GameObject* go = Engine::GameObject::Create("Repair", nullptr, false);
    button = go->AddComponent<Engine::Button>();
    price = Engine::GameObject::Create("Price", &go->GetTransform())->AddComponent<Engine::Label>();
    // The label's own text is the template: {0} takes the currency's sprite name and {1} the cost,
    // giving "<sprite name=copper> 10".
    price->SetText("<sprite name={0}> {1}");
    repair = go->AddComponent<Gameplay::RepairButtonController>();
    repair->repairButton = button;
    repair->currencyText = price;
    go->SetActive(true);
    injector.Inject(repair);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  CampStat stat;
  Gameplay::CampData data;
  Kiv::Currency::CurrencyModel balance;
  Gameplay::CampHealthController* camp = nullptr;
  Engine::Button* button = nullptr;
  Engine::Label* price = nullptr;
  Gameplay::RepairButtonController* repair = nullptr;
};

TEST_F(RepairButtonTest, ShowsThePriceAndIsPressableOnlyWithThePriceAndADamagedCamp) {
  EXPECT_EQ(price->Text(), "<sprite name=copper> 10");
  balance.ChangeCurrency("copper", 50);
  repair->Refresh();
  EXPECT_FALSE(button->Interactable()) << "the camp is at full health";
  camp->ChangeHp(-10);
  // 50 - 41 leaves 9, one below the price; the next change brings it to exactly 10, which must be
  // enough.
  balance.ChangeCurrency("copper", -41);
  repair->Refresh();
  EXPECT_FALSE(button->Interactable()) << "9 copper is short of the price";
  balance.ChangeCurrency("copper", 1);
  repair->Refresh();
  EXPECT_TRUE(button->Interactable());
}

TEST_F(RepairButtonTest, ARepairPaysAndHealsUpToTheMaximum) {
  balance.ChangeCurrency("copper", 30);
  camp->ChangeHp(-10);
  repair->Refresh();
  button->OnClick.Raise();
  // 90 + 40 is capped at 100, yet the full price is paid: 30 - 10 leaves 20.
  EXPECT_EQ(camp->Hp(), 100.0f);
  EXPECT_EQ(balance.GetValue("copper"), 20.0f);
  EXPECT_FALSE(button->Interactable()) << "full again";
}

TEST_F(RepairButtonTest, APressAfterTheBalanceFellCostsNothing) {
  balance.ChangeCurrency("copper", 10);
  camp->ChangeHp(-50);
  repair->Refresh();
  ASSERT_TRUE(button->Interactable());
  // Spent elsewhere while the button still showed it could repair.
  balance.ChangeCurrency("copper", -5);
  // No Refresh runs between the spending and this press, so the press itself has to check the
  // balance again, and then disable the button.
  button->OnClick.Raise();
  EXPECT_EQ(balance.GetValue("copper"), 5.0f);
  EXPECT_EQ(camp->Hp(), 50.0f);
  EXPECT_FALSE(button->Interactable());
}

} // namespace
