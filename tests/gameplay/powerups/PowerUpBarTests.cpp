/*
 * Checks the row of power-up buttons against the manager behind it. The fixture builds a button
 * template and a bar in code and injects the bar, which then follows the manager: a grant brings
 * up a button, a press spends a charge, and the last charge takes the button away. Cooldowns are
 * read from the height of an overlay as frames of 0.1 s pass.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "tests/gameplay/powerups/PowerUpFixture.h"

namespace {

using Gameplay::PowerUps::PowerUpButton;

Engine::Label* AddLabel(Engine::GameObject& root, const char* name) {
  return Engine::GameObject::Create(name, &root.GetTransform())->AddComponent<Engine::Label>();
}

class PowerUpBarTest : public PowerUpTests::PowerUpTest {
protected:
  void SetUp() override {
    // Must come first, because it resets the runtime and binds the manager that the bar is
    // injected with.
    PowerUpTest::SetUp();
    const Engine::Template& buttonTemplate =
        Engine::Templates::Register("TestPowerUpButton", [](Engine::GameObject& root) {
          Engine::RectTransform::Of(root).SetSize({96, 96});
          auto* image = root.AddComponent<Engine::Image>();
          auto* powerUpButton = root.AddComponent<PowerUpButton>();
          powerUpButton->button = root.AddComponent<Engine::Button>();
          powerUpButton->button->targetGraphic = image;
          powerUpButton->titleText = AddLabel(root, "Title");
          powerUpButton->quantityText = AddLabel(root, "Quantity");
          auto* overlay = Engine::GameObject::Create("Overlay", &root.GetTransform())->AddComponent<Engine::Image>();
          // Covers the whole button at first; the bar then lowers the top edge as the cooldown
          // runs.
          overlay->Rect().Stretch();
          powerUpButton->cooldownOverlay = overlay;
        });
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    // Created inactive and switched on below, so that the bar has its template, root and
    // background before it wakes.
    auto* barObject = Engine::GameObject::Create("PowerUpBar", &canvas->GetTransform(), false);
    bar = barObject->AddComponent<Gameplay::PowerUps::PowerUpBar>();
    bar->powerUpButtonTemplate = &buttonTemplate;
    bar->buttonRoot = &barObject->GetTransform();
    bar->background = Engine::GameObject::Create("Background", &barObject->GetTransform());
    barObject->SetActive(true);
    Injector().Inject(bar);
  }
  PowerUpButton& Button(const Gameplay::PowerUps::PowerUpData& p) const {
    PowerUpButton* b = bar->ButtonOf(p);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // The upper anchor is the share of the cooldown still to go, from 1 down to 0. A disabled
  // overlay counts as 0.
  static float Fill(const PowerUpButton& b) {
    return b.cooldownOverlay->Enabled() ? b.cooldownOverlay->Rect().anchorMax.y : 0.0f;
  }

  Gameplay::PowerUps::PowerUpBar* bar = nullptr;
};

TEST_F(PowerUpBarTest, EachHeldPowerUpHasAButtonWithItsTitleAndCharges) {
  EXPECT_FALSE(bar->background->ActiveSelf());
  manager->Add(*bomb);
  manager->Add(*scanner);
  EXPECT_TRUE(bar->background->ActiveSelf());
  EXPECT_EQ(Button(*bomb).titleText->Text(), "Bomb");
  EXPECT_EQ(Button(*bomb).quantityText->Text(), "3");
  EXPECT_EQ(Button(*scanner).quantityText->Text(), "1");
  // The default refill rule adds the grant to what is held: 3 + 3 = 6.
  manager->Add(*bomb);
  EXPECT_EQ(Button(*bomb).quantityText->Text(), "6");
}

TEST_F(PowerUpBarTest, APressSpendsAChargeAndLocksTheButtonWhileTheOverlayDrains) {
  manager->Add(*bomb);
  // Starting from two charges, the press leaves one, so the button remains and its lock can be
  // observed.
  manager->GetPowerUpController(*bomb).ChangeQuantity(-1); // 2 left
  PowerUpButton& button = Button(*bomb);
  button.button->OnClick.Raise();
  EXPECT_EQ(Charges(*bomb), 1);
  EXPECT_EQ(button.quantityText->Text(), "1");
  EXPECT_FALSE(button.button->Interactable());

  Frames(1);
  const float early = Fill(button);
  // After 0.1 s of 2 s the overlay stands at about 0.95.
  EXPECT_GT(early, 0.9f);
  Frames(10); // half of the 2 s cooldown
  // Eleven frames are 1.1 s, which leaves 0.9 / 2 = 0.45. One frame is worth 0.05, just inside the
  // tolerance.
  EXPECT_NEAR(Fill(button), 0.45f, 0.06f);
  EXPECT_LT(Fill(button), early);
  EXPECT_FALSE(button.button->Interactable());
  // 22 frames in total, 2.2 s, are past the end of the cooldown.
  Frames(11);
  EXPECT_TRUE(button.button->Interactable());
  EXPECT_EQ(Fill(button), 0.0f);
}

TEST_F(PowerUpBarTest, TheLastChargeTakesTheButtonAway) {
  manager->Add(*scanner);
  Button(*scanner).button->OnClick.Raise();
  EXPECT_EQ(bar->ButtonOf(*scanner), nullptr);
  EXPECT_FALSE(bar->background->ActiveSelf());
  // Granted again, it gets a button again (from the pool).
  manager->Add(*scanner);
  EXPECT_EQ(Button(*scanner).quantityText->Text(), "1");
  // A button from the pool must not bring back a lock from its last use.
  EXPECT_TRUE(Button(*scanner).button->Interactable());
}

TEST_F(PowerUpBarTest, AHiddenBarPicksTheCooldownUpWhereGameTimeHasGot) {
  manager->Add(*bomb);
  PowerUpButton& button = Button(*bomb);
  button.button->OnClick.Raise();
  bar->GetGameObject().SetActive(false);
  // The cooldown belongs to the power-up under the hero and goes on for 1 s while the bar is
  // hidden. With the next frame that makes 1.1 s, the same 0.45 as for a visible bar.
  Frames(10);
  bar->GetGameObject().SetActive(true);
  Frames(1);
  EXPECT_NEAR(Fill(button), 0.45f, 0.06f);
  EXPECT_FALSE(button.button->Interactable());
  Frames(12);
  EXPECT_TRUE(button.button->Interactable());
}

} // namespace
