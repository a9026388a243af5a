/*
 * Builds the upgrade button and registers it as a template on first request. The root holds the
 * controller and the layout height, and a stretched face inside it holds the clickable button and
 * the texts. On the right, a price group and a "MAX" group share the same place, and the
 * controller gets both so that it can switch between them.
 */
#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "content/upgrades/UpgradeStyle.h"
#include "content/upgrades/UpgradeUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/upgrades/UpgradeButtonController.h"

namespace Content {
namespace {
using Engine::RectTransform;

// A label over a share of the button's width, inset from the edges.
Engine::Label& Part(Engine::Transform& parent, const char* text, float size, const Engine::Color& color, bool bold,
                    Engine::TextAnchor alignment, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  Engine::Label& label = UiBuild::Text(parent, text, size, color, bold, alignment);
  label.Rect().SetAnchors(anchorMin, anchorMax);
  // With stretched anchors, sizeDelta is added to the anchored width, so an inset of 10 makes the
  // label 20 narrower than its share. The height stays exactly the share given.
  label.Rect().sizeDelta = {-2.0f * UpgradeStyle::ButtonInset, 0.0f};
  // Text lies over the face, so it must leave pointer hits to the button there.
  label.raycastTarget = false;
  return label;
}

void Build(Engine::GameObject& root) {
  Engine::Image& face = UiBuild::Panel(root.GetTransform(), "Face", UpgradeStyle::ButtonFace, 22.0f);
  face.Rect().Stretch();
  face.outlineWidth = 3.0f;
  face.outlineColor = UpgradeStyle::ButtonEdge;
  auto* button = face.GetGameObject().AddComponent<Engine::Button>();
  // The button tints this graphic, so the disabled colour shows on the whole face.
  button->targetGraphic = &face;
  button->disabledColor = UpgradeStyle::ButtonDisabledTint;
  RectTransform::Of(root).SetSize({0.0f, UpgradeStyle::ButtonHeight});
  // The same height as the rect above, given again as a preference for a parent that lays out its
  // children.
  root.AddComponent<Engine::LayoutElement>()->preferredHeight = UpgradeStyle::ButtonHeight;

  Engine::Transform& inside = face.GetTransform();
  auto* controller = root.AddComponent<Gameplay::Upgrades::UpgradeButtonController>();
  controller->button = button;
  // Title and level share the left 58 percent: the title takes heights 0.5 to 0.92, the level 0.1
  // to 0.46. The title starts empty.
  controller->titleText =
      &Part(inside, "", 32.0f, HomeStyle::Text, true, Engine::TextAnchor::LowerLeft, {0.0f, 0.5f}, {0.58f, 0.92f});
  controller->levelText = &Part(inside, "Level {0}", 24.0f, HomeStyle::TextDim, false, Engine::TextAnchor::UpperLeft,
                                {0.0f, 0.1f}, {0.58f, 0.46f});

  RectTransform& levelUp = UiBuild::Node(inside, "CanLevelUp");
  levelUp.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f}).sizeDelta = {0.0f, 0.0f};
  // The text is a pattern: {0} stands in the sprite's name and {1} in the text after it.
  controller->currencyText = &Part(levelUp.GetTransform(), "<sprite name={0}> {1}", 30.0f, HomeStyle::Text, true,
                                   Engine::TextAnchor::MiddleRight, {0.0f, 0.0f}, {1.0f, 1.0f});
  controller->canLevelUpGroup = &levelUp.GetGameObject();

  RectTransform& maxed = UiBuild::Node(inside, "MaxedOut");
  maxed.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f}).sizeDelta = {0.0f, 0.0f};
  Part(maxed.GetTransform(), "<sprite name=star> MAX", 32.0f, HomeStyle::Title, true, Engine::TextAnchor::MiddleRight,
       {0.0f, 0.0f}, {1.0f, 1.0f});
  controller->maxedOutGroup = &maxed.GetGameObject();
  // A new button starts with the price showing and "MAX" hidden.
  maxed.GetGameObject().SetActive(false);
}
} // namespace

const Engine::Template& UpgradeButtonTemplate() {
  // Registers only when the name is not found yet, so calling this again is harmless.
  if (const Engine::Template* t = Engine::Templates::Find("UpgradeButton")) return *t;
  return Engine::Templates::Register("UpgradeButton", Build);
}

} // namespace Content
