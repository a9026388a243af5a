/*
 * Builds the power-up bar with the template for its buttons, and the screen that offers a choice
 * of power-ups. BuildPowerUpBar makes the bar directly on the canvas and gives it the button
 * template and the root for its buttons; no button is made here. The selector is a template,
 * wrapped in a config entry together with its screen type. In both, icons start as "bomb" and
 * titles start empty, and the gameplay components hold pointers to them.
 */
#include "content/run/PowerUpUi.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "gameplay/powerups/PowerUpSelectorButton.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"

namespace Content {
namespace {
using Engine::GameObject;
using Engine::RectTransform;
using Gameplay::PowerUps::PowerUpSelectorScreen;

constexpr float ButtonSide = 104.0f;
constexpr Engine::Color ButtonFace{0.13f, 0.12f, 0.2f, 0.92f};
constexpr Engine::Color ButtonEdge{0.72f, 0.42f, 1.0f, 1.0f};
constexpr Engine::Color Badge{1.0f, 0.78f, 0.25f, 1.0f};
constexpr Engine::Color CooldownShade{0.02f, 0.02f, 0.05f, 0.62f};

// Builds one button of the bar. The visible parts are made first, and their pointers go to the
// PowerUpButton component at the end.
void BuildPowerUpButton(GameObject& root) {
  RectTransform::Of(root).SetSize({ButtonSide, ButtonSide});
  // The side is given as the rect's size and again as the preferred size, so that the bar's width
  // can be worked out from its buttons.
  auto* element = root.AddComponent<Engine::LayoutElement>();
  element->preferredWidth = element->preferredHeight = ButtonSide;
  auto* face = root.AddComponent<Engine::Image>();
  face->color = ButtonFace;
  face->cornerRadius = 22.0f;
  face->outlineWidth = 3.0f;
  face->outlineColor = ButtonEdge;
  auto* powerUpButton = root.AddComponent<Gameplay::PowerUps::PowerUpButton>();
  auto* button = root.AddComponent<Engine::Button>();
  button->targetGraphic = face;

  Engine::Image& icon = UiBuild::Icon(root.GetTransform(), "bomb");
  icon.Rect().SetAnchor({0.5f, 1.0f}).SetPosition({0, -10}).SetSize({62, 62});
  Engine::Label& title = UiBuild::Text(root.GetTransform(), "", 19, HomeStyle::Text, true);
  // The strip spans the button's width less 8, so 96 of 104 units. With the pivot on its lower
  // edge it covers 6 to 32 units above the button's bottom.
  title.Rect().SetAnchors({0, 0}, {1, 0}).SetSize({-8, 26});
  title.Rect().pivot = {0.5f, 0.0f};
  title.Rect().SetPosition({0, 6});
  title.raycastTarget = false;

  // Made after the icon and the title so that it lies over them and dims them, and before the
  // badge, which stays bright on top. It takes no raycasts, so a tap on it still reaches the
  // button's face.
  Engine::Image& overlay = UiBuild::Panel(root.GetTransform(), "Cooldown", CooldownShade, 20.0f);
  overlay.Rect().SetAnchors({0, 0}, {1, 1});
  overlay.Rect().sizeDelta = {0, 0};
  overlay.raycastTarget = false;

  Engine::Image& badge = UiBuild::Panel(root.GetTransform(), "Badge", Badge, 17.0f);
  // Anchored to the top right corner and moved 12 units out both ways, so the badge sticks out
  // past the button's edge.
  badge.Rect().SetAnchor({1, 1}).SetPosition({12, 12}).SetSize({40, 40});
  badge.outlineWidth = 3.0f;
  badge.outlineColor = {0.45f, 0.25f, 0.05f, 1.0f};
  badge.raycastTarget = false;
  Engine::Label& quantity = UiBuild::Text(badge.GetTransform(), "", 24, {0.2f, 0.1f, 0.02f, 1.0f}, true);
  quantity.Rect().Stretch();
  quantity.raycastTarget = false;

  powerUpButton->button = button;
  powerUpButton->powerUpIcon = &icon;
  powerUpButton->titleText = &title;
  powerUpButton->quantityText = &quantity;
  powerUpButton->cooldownOverlay = &overlay;
}

// The bar keeps a pointer to this template, so the reference returned has to stay valid for as
// long as the bar is in use.
const Engine::Template& PowerUpButtonTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("PowerUpButton")) return *t;
  return Engine::Templates::Register("PowerUpButton", BuildPowerUpButton);
}

// Builds one choice of the selector and returns its component, with button, icon and title already
// set, for the screen to keep in a slot.
Gameplay::PowerUps::PowerUpSelectorButton& BuildOffer(Engine::Transform& row) {
  Engine::Button& button = UiBuild::RoundButton(row, "Offer", HomeStyle::Chip, ButtonEdge, 26);
  auto* element = button.GetGameObject().AddComponent<Engine::LayoutElement>();
  // The selector's row sizes its children, so the preferred size is what sets the width and height
  // of an offer. Three offers would take 3 * 184 + 2 * 24 = 600 of the row's 640 units.
  element->preferredWidth = 184;
  element->preferredHeight = 232;
  auto* offer = button.GetGameObject().AddComponent<Gameplay::PowerUps::PowerUpSelectorButton>();
  Engine::Image& icon = UiBuild::Icon(button.GetTransform(), "bomb");
  icon.Rect().SetAnchor({0.5f, 1.0f}).SetPosition({0, -24}).SetSize({116, 116});
  Engine::Label& title = UiBuild::Text(button.GetTransform(), "", 32, HomeStyle::Text, true);
  title.Rect().SetAnchors({0, 0}, {1, 0}).SetSize({-12, 44});
  title.Rect().pivot = {0.5f, 0.0f};
  title.Rect().SetPosition({0, 30});
  title.raycastTarget = false;
  offer->button = &button;
  offer->icon = &icon;
  offer->titleText = &title;
  return *offer;
}

// Builds the selector from back to front: the backdrop, the panel, then the title and the row of
// offers inside the panel.
void BuildSelector(GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<PowerUpSelectorScreen>();
  // Play is paused under it: taps on the backdrop reach nothing.
  Engine::Image& backdrop = UiBuild::Panel(root.GetTransform(), "Backdrop", HomeStyle::Backdrop);
  backdrop.Rect().Stretch();
  backdrop.GetGameObject().AddComponent<Engine::PointerBlocker>();

  Engine::Image& panel = UiBuild::Panel(root.GetTransform(), "Panel", HomeStyle::Panel, 30);
  panel.outlineWidth = 3;
  panel.outlineColor = ButtonEdge;
  panel.Rect().SetAnchor({0.5f, 0.5f}).SetSize({680, 400});
  // The panel lies over the backdrop and has a blocker of its own, so taps between the offers stop
  // here as well.
  panel.GetGameObject().AddComponent<Engine::PointerBlocker>();
  Engine::Label& title = UiBuild::Text(panel.GetTransform(), "CHOOSE A POWER-UP", 40, HomeStyle::Title, true);
  title.Rect().SetAnchors({0, 1}, {1, 1}).SetSize({0, 70});
  title.Rect().pivot = {0.5f, 1.0f};
  title.Rect().SetPosition({0, -22});

  RectTransform& row = UiBuild::Node(panel.GetTransform(), "Offers");
  row.SetAnchors({0, 0}, {1, 1});
  // Relative to the 680 by 400 panel this gives a row of 640 by 280, room enough for offers 232
  // tall. Moving it down by 40 leaves the top to the title.
  row.sizeDelta = {-40, -120};
  row.SetPosition({0, -40});
  auto* layout = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = 24;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  layout->controlChildWidth = layout->controlChildHeight = true;
  // The slot is taken by reference, so each new offer is written into the screen's own array. The
  // size of that array alone decides how many offers there are, and they stand left to right in
  // its order.
  for (auto*& slot : screen->selectorButtons) slot = &BuildOffer(row.GetTransform());
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

const Engine::Template& SelectorTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("PowerUpSelectorScreen")) return *t;
  return Engine::Templates::Register("PowerUpSelectorScreen", BuildSelector);
}
} // namespace

// Makes the bar inactive and switches it on as the last step, so its components do not come alive
// before the template, the root and the background are set.
void BuildPowerUpBar(Engine::Transform& canvas) {
  GameObject* go = GameObject::Create("PowerUpBar", &canvas, false);
  RectTransform& rect = RectTransform::Of(*go);
  // The height is one button plus the padding of 14 above and below: 104 + 28 = 132. The width
  // starts at 0 because the fitter sets it from the buttons: three of them give 3 * 104 + 2 * 18 +
  // 32 = 380.
  rect.SetAnchor({0.5f, 0.0f}).SetPosition({0, 18}).SetSize({0, ButtonSide + 28});
  auto* fitter = go->AddComponent<Engine::ContentSizeFitter>();
  fitter->horizontalFit = Engine::FitMode::PreferredSize;
  auto* layout = go->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->padding = {16, 16, 14, 14};
  layout->spacing = 18;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;

  Engine::Image& background = UiBuild::Panel(go->GetTransform(), "Background", {0.0f, 0.0f, 0.0f, 0.35f}, 28);
  background.Rect().Stretch();
  background.raycastTarget = false;
  // The background is a child of the same object as the buttons. Without this the layout would
  // place it in the line like another button; ignored, it stretches with the bar instead.
  background.GetGameObject().AddComponent<Engine::LayoutElement>()->ignoreLayout = true;

  auto* bar = go->AddComponent<Gameplay::PowerUps::PowerUpBar>();
  bar->powerUpButtonTemplate = &PowerUpButtonTemplate();
  // The buttons' root is the object that carries the layout group, so buttons put under it are
  // lined up and counted in the bar's width.
  bar->buttonRoot = &go->GetTransform();
  bar->background = &background.GetGameObject();
  // The same component is bound, so that others can get it, and injected with what it needs
  // itself.
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(bar);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(bar);
  go->SetActive(true);
}

// Asking for the entry also registers the selector's template if that has not been done yet.
Kiv::UiFramework::UIScreenConfigData PowerUpSelectorScreenConfig() {
  return Kiv::UiFramework::UIScreenConfigData::For<PowerUpSelectorScreen>(SelectorTemplate());
}

} // namespace Content
