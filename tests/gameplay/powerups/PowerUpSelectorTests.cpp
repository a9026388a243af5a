/*
 * Exercises a power-up selector screen through the payout that opens it, with the two power-ups of
 * the fixture as the possible offers. The fixture registers a canvas and a screen template built
 * in code, starts a UI frame from them and binds that frame before it injects the payout. The
 * tests then open the payout with the bomb, read the buttons' visibility and titles, and raise
 * their click events in place of a finger. Offers fill the buttons from the last one backwards, so
 * with two offers the first button stays hidden.
 */
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoInjector.h"
#include "gameplay/powerups/PowerUpSelectorButton.h"
#include "gameplay/powerups/PowerUpSelectorPayout.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "lib/ui/UIFrame.h"
#include "tests/gameplay/powerups/PowerUpFixture.h"

#include <set>

namespace {

using Gameplay::PowerUps::PowerUpData;
using Gameplay::PowerUps::PowerUpRefillType;
using Gameplay::PowerUps::PowerUpSelectorScreen;
using Kiv::UiFramework::UIScreenConfigData;

// Builds the screen's template in code: the buttons are made first and stored in the screen, and
// the screen is handed to the injector component last.
void BuildSelector(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<PowerUpSelectorScreen>();
  // The reference to the pointer matters: the new button is written into the screen's own array,
  // while a copied pointer would leave the slot as it was.
  for (auto*& slot : screen->selectorButtons) {
    auto* go = Engine::GameObject::Create("Offer", &root.GetTransform());
    slot = go->AddComponent<Gameplay::PowerUps::PowerUpSelectorButton>();
    slot->button = go->AddComponent<Engine::Button>();
    slot->titleText = Engine::GameObject::Create("Title", &go->GetTransform())->AddComponent<Engine::Label>();
  }
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

class PowerUpSelectorTest : public PowerUpTests::PowerUpTest {
protected:
  void SetUp() override {
    PowerUpTest::SetUp();
    settings.CanvasRoot =
        &Engine::Templates::Register("Canvas", [](Engine::GameObject& r) { r.AddComponent<Engine::Canvas>(); });
    settings.screens = {
        UIScreenConfigData::For<PowerUpSelectorScreen>(Engine::Templates::Register("Selector", BuildSelector))};
    Injector().Bind(&frame);
    frame.Initialize(settings);
    // Created inactive, so that the component is added before the object comes to life; it is
    // switched on and injected afterwards.
    auto* go = Engine::GameObject::Create("Payout", nullptr, false);
    payout = go->AddComponent<Gameplay::PowerUps::PowerUpSelectorPayout>();
    go->SetActive(true);
    Injector().Inject(payout);
  }
  PowerUpSelectorScreen& Selector() { return frame.Get<PowerUpSelectorScreen>(); }
  bool Shown(size_t i) { return Selector().selectorButtons[i]->GetGameObject().ActiveSelf(); }
  std::string Title(size_t i) { return Selector().selectorButtons[i]->titleText->Text(); }

  Kiv::UiFramework::UISettingsData settings;
  Kiv::UiFramework::UIFrame frame;
  Gameplay::PowerUps::PowerUpSelectorPayout* payout = nullptr;
};

TEST_F(PowerUpSelectorTest, TwoPowerUpsFillTheLastTwoOfThreeButtonsWithDistinctOffers) {
  // Several seeds, so that the result does not hang on one random order. The titles are compared
  // as a set: either order passes, but the same offer on both buttons would give a set of one and
  // fail.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Engine::Random::Seed(seed);
    payout->Open(*bomb);
    ASSERT_TRUE(payout->IsOpen());
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(Selector().Offered(0), nullptr);
    ASSERT_TRUE(Shown(1) && Shown(2));
    EXPECT_EQ((std::set<std::string>{Title(1), Title(2)}), (std::set<std::string>{"Bomb", "Scanner"}));
    Selector().Close();
  }
}

TEST_F(PowerUpSelectorTest, ChoosingAnOfferGrantsItAndClosesTheScreen) {
  payout->Open(*bomb);
  // Read before the press, because choosing closes the screen.
  const PowerUpData* offered = Selector().Offered(2);
  ASSERT_NE(offered, nullptr);
  Selector().selectorButtons[2]->button->OnClick.Raise();
  EXPECT_FALSE(payout->IsOpen());
  EXPECT_TRUE(manager->HasPowerUp(*offered));
  // A hidden button's press grants nothing.
  payout->Open(*bomb);
  Selector().selectorButtons[0]->button->OnClick.Raise();
  EXPECT_TRUE(payout->IsOpen());
}

TEST_F(PowerUpSelectorTest, UnderNoneHeldPowerUpsAreNotOfferedAndWithNothingLeftTheScreenCloses) {
  config.powerUpRefillType = PowerUpRefillType::None;
  // With the bomb held, only the scanner is left, and a single offer lands on the last button.
  manager->Add(*bomb);
  payout->Open(*bomb);
  EXPECT_TRUE(Shown(2));
  EXPECT_FALSE(Shown(0) || Shown(1));
  EXPECT_EQ(Selector().Offered(2), scanner);
  Selector().selectorButtons[2]->button->OnClick.Raise();

  // Bomb and scanner are both held by now, so there is nothing to offer.
  payout->Open(*bomb);
  EXPECT_FALSE(payout->IsOpen()) << "a paused selector with no button could never close";
}

} // namespace
