/*
 * Tests the upgrade and badge screens against two small providers with known prices, in an
 * otherwise bare scene. A press travels from a button to the upgrade manager; the tests then read
 * the balance, the stat and the button texts to see that the purchase reached all of them. Mostly
 * no frame runs between an action and its check, so the screens must follow balance changes at
 * once. The fixture owns the managers, the frame and the providers, while injector, areas and
 * screens refer to them by pointer.
 */
#include "content/icons/GameIcons.h"
#include "content/upgrades/UpgradeUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoInjector.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/Stats.h"
#include "gameplay/upgrades/UpgradeAreaController.h"
#include "gameplay/upgrades/UpgradeBadgeScreen.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/WorldTargetPin.h"
#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace Gameplay::Upgrades;
using namespace Gameplay::Stats;
using Kiv::UiFramework::UIScreenConfigData;

namespace {

// The upgrade steps store the addresses of these two, so they live at namespace scope and outlast
// the fixtures.
const Kiv::Currency::CurrencyData Copper{"copper", "Copper", "copper", "copper"};
const Kiv::Currency::CurrencyData Iron{"iron", "Iron", "iron", "iron"};

// Serves its list from memory. The address of its type is what areas and screen properties carry
// to say which provider is meant, so a provider must stay in place while they are in use.
struct TestProvider final : IUpgradeProvider {
  std::vector<UpgradeData> upgrades;
  ::Gameplay::Upgrades::UpgradeTypeData type;
  // The span only views the vector; resizing the list while a caller holds the span would leave it
  // dangling.
  std::span<const UpgradeData> Upgrades() const override { return upgrades; }
  // The return type is fully qualified because inside this struct the plain name means the method.
  const ::Gameplay::Upgrades::UpgradeTypeData& UpgradeTypeData() const override { return type; }
};

// The real upgrade and badge screens in a frame of their own. The dig provider sells the drill
// (10 copper, then 5 copper + 3 iron, then nothing more: level 3 is its last) and speed, which
// is maxed out from the start; the protect provider sells carry size for 20 copper.
class UpgradeScreenTest : public ::testing::Test {
protected:
  // Builds the world in order: scene and icons, stats and providers, bindings and areas, and last
  // the frame with its screens. Area() injects its component at once, so the manager, balance and
  // camera are bound before it is called.
  void SetUp() override {
    Engine::SceneManager::Register("UpgradeTest", [](Engine::Scene&) {});
    TestSupport::HeadlessGame::Load("UpgradeTest");
    Content::GameIcons::Ensure();
    // The casts give the three different stat types one common pointer type, which the braced list
    // needs. One hero is registered as owner of all three.
    for (const Stat* stat : {static_cast<const Stat*>(&StatAssets::Get<DrillStrengthStat>()),
                             static_cast<const Stat*>(&StatAssets::Get<MotionSpeedMultiplierStat>()),
                             static_cast<const Stat*>(&StatAssets::Get<CarrySizeStat>())})
      _stats.RegisterStatOwner(*stat, static_cast<IDrillStrengthStatOwner&>(_hero));
    // A step pairs its price with the amount it adds: the drill stat reads 1.5 after the first
    // step and 2.5 after the second. The last number is the top level, one more than the number of
    // steps because levels start at 1. Tests index the buttons in this order, drill at 0 and speed
    // at 1.
    _dig.upgrades = {{"Drill",
                      {{{{&Copper, 10}}, 0.5f}, {{{&Copper, 5}, {&Iron, 3}}, 1.0f}},
                      1,
                      &StatAssets::Get<DrillStrengthStat>(),
                      3},
                     {"Speed", {}, 1, &StatAssets::Get<MotionSpeedMultiplierStat>(), 1}};
    _protect.upgrades = {{"Carry", {{{{&Copper, 20}}, 1.0f}}, 3, &StatAssets::Get<CarrySizeStat>(), 2}};
    _upgrades.RegisterProvider(_dig);
    _upgrades.RegisterProvider(_protect);

    auto& injector = TestSupport::HeadlessGame::Injector();
    injector.Bind(&_upgrades);
    injector.Bind(&_balance, Gameplay::InjectConstant::ResourceCurrency);
    injector.Bind(Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>());
    _digArea = Area("Dig", _dig, Gameplay::InjectConstant::DigUpgradeArea);
    _protectArea = Area("Protect", _protect, Gameplay::InjectConstant::ProtectUpgradeArea);

    // Register returns a reference to the template, and the settings keep its address as the root
    // for the frame's screens.
    _settings.CanvasRoot = &Engine::Templates::Register("TestCanvas", [](Engine::GameObject& root) {
      root.AddComponent<Engine::Canvas>();
      Engine::RectTransform::Of(root);
    });
    _settings.screens = {UIScreenConfigData::For<UpgradeBadgeScreen>(Content::UpgradeBadgeScreenTemplate()),
                         UIScreenConfigData::For<UpgradeScreen>(Content::UpgradeScreenTemplate())};
    _frame.Initialize(_settings);
    injector.Bind(&_frame);
    // The badges are open from the start, as they have to follow the balance in the background;
    // the upgrade screen is opened by the tests that need it.
    _frame.Open<UpgradeBadgeScreen>();
    TestSupport::HeadlessGame::Frame();
  }

  // The type is set before injection, so the area already knows its provider when it is wired up.
  // It points into the provider, which must outlive the area.
  UpgradeAreaController* Area(const char* name, const TestProvider& provider, const char* id) {
    auto* area = Engine::GameObject::Create(name)->AddComponent<UpgradeAreaController>();
    area->upgradeTypeData = &provider.type;
    TestSupport::HeadlessGame::Injector().Bind(area, id);
    TestSupport::HeadlessGame::Injector().Inject(area);
    return area;
  }

  // Tests keep using the returned reference after Close and after a second opening, so they rely
  // on the frame reusing one screen instance.
  UpgradeScreen& OpenDig() { return _frame.Open<UpgradeScreen>(UpgradeScreen::ScreenProperties{&_dig.type, false}); }
  // Sets absolute balances by applying the difference: with 5 copper and 2 iron held, Fund(5, 3)
  // changes copper by 0 and iron by 1. Copper changes first, so listeners briefly see the new
  // copper with the old iron.
  void Fund(float copper, float iron) {
    _balance.ChangeCurrency("copper", copper - _balance.GetValue("copper"));
    _balance.ChangeCurrency("iron", iron - _balance.GetValue("iron"));
  }
  static std::string Price(const UpgradeScreen::ShownUpgrade& shown) { return shown.Button->currencyText->Text(); }
  static bool Pressable(const UpgradeScreen::ShownUpgrade& shown) { return shown.Button->Button()->Interactable(); }
  // Fires the click event without asking whether the button is interactable; tests check Pressable
  // separately.
  static void Press(const UpgradeScreen::ShownUpgrade& shown) { shown.Button->Button()->OnClick.Raise(); }
  bool BadgeShown(UpgradeBadgeScreen& badges, bool dig) const {
    return (dig ? badges.digTargetPin : badges.protectTargetPin)->GetGameObject().ActiveSelf();
  }

  // Members are built from top to bottom and destroyed in reverse. The headless game therefore
  // outlives everything below it, and the stat manager exists before the upgrade manager that
  // takes it.
  TestSupport::HeadlessGame _game{"upgrade-screen"};
  HeroStat _hero;
  StatManager _stats;
  UpgradeManager _upgrades{_stats};
  Kiv::Currency::CurrencyModel _balance;
  TestProvider _dig, _protect;
  UpgradeAreaController* _digArea = nullptr;
  UpgradeAreaController* _protectArea = nullptr;
  Kiv::UiFramework::UISettingsData _settings;
  Kiv::UiFramework::UIFrame _frame;
};

TEST_F(UpgradeScreenTest, ButtonsShowTitleLevelAndPriceAndFollowTheBalance) {
  // One copper short of the drill's first price of 10.
  Fund(9, 0);
  UpgradeScreen& screen = OpenDig();
  ASSERT_EQ(screen.Buttons().size(), 2u);
  // The reference is held across the purchase, so the screen must update its list in place instead
  // of rebuilding it.
  const auto& drill = screen.Buttons()[0];
  EXPECT_EQ(drill.Button->titleText->Text(), "Drill");
  EXPECT_EQ(drill.Button->levelText->Text(), "Level 1");
  EXPECT_EQ(Price(drill), "<sprite name=copper> 10");
  EXPECT_FALSE(Pressable(drill));
  // A balance exactly equal to the price is enough, and the open screen sees it at once.
  Fund(10, 0);
  EXPECT_TRUE(Pressable(drill));
  Press(drill);
  EXPECT_EQ(_balance.GetValue("copper"), 0.0f);
  EXPECT_EQ(_stats.Get(StatAssets::Get<DrillStrengthStat>()), 1.5f);
  EXPECT_EQ(drill.Button->levelText->Text(), "Level 2");
}

TEST_F(UpgradeScreenTest, AStepOfTwoCurrenciesNeedsBothAndBuyingTwiceChargesEachStep) {
  // The first step takes 10 copper and leaves 5 copper and 2 iron: enough copper for the second
  // step, but one iron too few.
  Fund(15, 2);
  UpgradeScreen& screen = OpenDig();
  const auto& drill = screen.Buttons()[0];
  Press(drill);
  EXPECT_EQ(Price(drill), "<sprite name=copper> 5 <sprite name=iron> 3");
  EXPECT_FALSE(Pressable(drill)) << "iron is short";
  Fund(5, 3);
  ASSERT_TRUE(Pressable(drill));
  Press(drill);
  EXPECT_EQ(_balance.GetValue("copper"), 0.0f);
  EXPECT_EQ(_balance.GetValue("iron"), 0.0f);
  EXPECT_EQ(_stats.Get(StatAssets::Get<DrillStrengthStat>()), 2.5f);
  // Level 3 is the last: the button shows it is maxed out and cannot be pressed.
  EXPECT_TRUE(drill.Button->maxedOutGroup->ActiveSelf());
  EXPECT_FALSE(drill.Button->canLevelUpGroup->ActiveSelf());
  EXPECT_FALSE(Pressable(drill));
}

TEST_F(UpgradeScreenTest, AMaxedOutUpgradeCannotBePressedAndReopeningReusesTheButtons) {
  // Plenty of both currencies, so price cannot be the reason that speed is not pressable.
  Fund(100, 100);
  UpgradeScreen& screen = OpenDig();
  const auto speed = screen.Buttons()[1];
  EXPECT_TRUE(speed.Button->maxedOutGroup->ActiveSelf());
  EXPECT_FALSE(Pressable(speed));
  // The button pointers are copied out because closing the screen empties its list.
  std::vector<UpgradeButtonController*> first;
  for (const auto& shown : screen.Buttons()) first.push_back(shown.Button);
  _frame.Close<UpgradeScreen>();
  EXPECT_TRUE(screen.Buttons().empty());
  // A pooled button comes back without the last opening's handlers: one press buys one level.
  OpenDig();
  std::vector<UpgradeButtonController*> second;
  for (const auto& shown : screen.Buttons()) second.push_back(shown.Button);
  // Sorted because the pool may hand the buttons back in another order; only the set of buttons
  // matters.
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  EXPECT_EQ(second, first);
  Press(screen.Buttons()[0]);
  // A handler left over from the first opening would buy the second step too, giving level 3 and
  // 100 - 10 - 5 = 85 copper.
  EXPECT_EQ(_upgrades.GetUpgradeLevel(_dig.upgrades[0]), 2);
  EXPECT_EQ(_balance.GetValue("copper"), 90.0f);
}

// Calls the trigger callbacks directly, with a bare collider as the hero, so no physics step is
// involved.
TEST_F(UpgradeScreenTest, AreasOpenTheirProviderOnEnterAndCloseOnExit) {
  Engine::Collider& hero = *Engine::GameObject::Create("Hero")->AddComponent<Engine::SphereCollider>();
  int entered = 0;
  _protectArea->canRepair = true;
  _protectArea->OnEnter.Subscribe([&] { ++entered; });
  _protectArea->OnTriggerEnter(hero);
  UpgradeScreen& screen = _frame.Get<UpgradeScreen>();
  EXPECT_TRUE(screen.IsOpened());
  EXPECT_EQ(entered, 1);
  ASSERT_EQ(screen.Buttons().size(), 1u);
  EXPECT_EQ(screen.Buttons()[0].Button->titleText->Text(), "Carry");
  _protectArea->OnTriggerExit(hero);
  EXPECT_FALSE(screen.IsOpened());
  // Leaving after the player closed the screen changes nothing.
  _digArea->OnTriggerExit(hero);
  EXPECT_FALSE(screen.IsOpened());
}

TEST_F(UpgradeScreenTest, BadgesShowWhileSomethingAtTheirAreaIsAffordable) {
  auto& badges = _frame.Get<UpgradeBadgeScreen>();
  EXPECT_FALSE(BadgeShown(badges, true));
  EXPECT_FALSE(BadgeShown(badges, false));
  // 20 copper covers both the drill at 10 and carry size at 20, so both badges light up.
  Fund(20, 0);
  EXPECT_TRUE(BadgeShown(badges, true));
  EXPECT_TRUE(BadgeShown(badges, false));
  // Spending at the camp leaves too little for the drill: the dig badge goes too.
  _frame.Open<UpgradeScreen>(UpgradeScreen::ScreenProperties{&_protect.type, true});
  // Carry size costs all 20 copper. That hides the dig badge for lack of money and the protect
  // badge because nothing is left to sell there.
  Press(_frame.Get<UpgradeScreen>().Buttons()[0]);
  EXPECT_FALSE(BadgeShown(badges, true));
  EXPECT_FALSE(BadgeShown(badges, false)) << "carry size is maxed out";
}

} // namespace
