/*
 * Builds the upgrade dialog as a template: a titled panel with a column for upgrade buttons, a
 * footer with repair and resume, and a close button in the corner. Build adds the UpgradeScreen
 * component first, then fills its pointers as the helpers return the parts they made. The column
 * stays empty here; the screen is handed the column and the button template instead. Sounds are
 * shared statics, while the widgets are made anew for each root Build is given.
 */
#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "content/run/RunDialog.h"
#include "content/templates/TemplateSounds.h"
#include "content/upgrades/UpgradeStyle.h"
#include "content/upgrades/UpgradeUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/AutoInjector.h"
#include "gameplay/camp/RepairButtonController.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/audio/AudioData.h"

namespace Content {
namespace {
using Engine::RectTransform;
using Gameplay::Upgrades::UpgradeScreen;

constexpr int ShownUpgrades = 4;
constexpr float FooterHeight = 84.0f;

// Both statics are set up on the first call only, data before made, because MakeSound takes data
// by reference. Later calls return the same object, so a change made for one screen would reach
// the others. The other two sounds work the same way.
Kiv::Audio::AudioData& OpenSound() {
  static Kiv::Audio::AudioData data("UpgradeOpen");
  static Kiv::Audio::AudioData& made = MakeSound(data, "panel_open", 0.5f, 1.0f, 1.0f);
  return made;
}

Kiv::Audio::AudioData& CloseSound() {
  static Kiv::Audio::AudioData data("UpgradeClose");
  static Kiv::Audio::AudioData& made = MakeSound(data, "panel_close", 0.45f, 1.0f, 1.0f);
  return made;
}

Kiv::Audio::AudioData& PurchaseSound() {
  static Kiv::Audio::AudioData data("UpgradePurchase");
  static Kiv::Audio::AudioData& made = MakeSound(data, "upgrade", 0.8f, 0.98f, 1.04f);
  return made;
}

Engine::LayoutElement& Sized(Engine::GameObject& o, float height) {
  auto* element = o.AddComponent<Engine::LayoutElement>();
  element->preferredHeight = height;
  return *element;
}

// An icon and a caption side by side, centred on a button.
void Caption(Engine::Button& button, const char* icon, const char* text) {
  auto* row = button.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->spacing = 12;
  UiBuild::Icon(button.GetTransform(), icon).Rect().SetSize({40, 40});
  Engine::Label& label = UiBuild::Text(button.GetTransform(), text, 34, {1, 1, 1, 1}, true);
  // The width is measured from the finished text, so this must come after the text and its size
  // are set; a fixed width would push short or long words off centre.
  label.Rect().SetSize({label.TextSize().x, 60});
  label.raycastTarget = false;
}

// Lays out its own row rather than using Caption, because a third item, the price, follows the
// icon and the word. The controller sits on the button's own object and is given both the button
// and the price label to work on.
Gameplay::RepairButtonController& BuildRepair(Engine::Transform& footer) {
  Engine::Button& button =
      UiBuild::RoundButton(footer, "RepairButton", UpgradeStyle::Repair, UpgradeStyle::RepairEdge, 24);
  button.disabledColor = UpgradeStyle::ButtonDisabledTint;
  auto* row = button.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->spacing = 10;
  UiBuild::Icon(button.GetTransform(), "heart").Rect().SetSize({44, 44});
  Engine::Label& caption = UiBuild::Text(button.GetTransform(), "REPAIR", 32, {1, 1, 1, 1}, true);
  caption.Rect().SetSize({caption.TextSize().x, 60});
  caption.raycastTarget = false;
  Engine::Label& price = UiBuild::Text(button.GetTransform(), "<sprite name={0}> {1}", 30, {1, 1, 1, 1}, true);
  // The text still holds its {0} and {1} placeholders, so measuring it would size the label for
  // the raw pattern; a fixed 120 leaves room for the filled-in price instead.
  price.Rect().SetSize({120, 60});
  price.raycastTarget = false;
  auto* repair = button.GetGameObject().AddComponent<Gameplay::RepairButtonController>();
  repair->repairButton = &button;
  repair->currencyText = &price;
  button.GetGameObject().AddComponent<Kiv::Injection::AutoInjector>()->Add(repair);
  return *repair;
}

Engine::Button& BuildResume(Engine::Transform& footer) {
  Engine::Button& button = UiBuild::RoundButton(footer, "ResumeButton", HomeStyle::Accent, HomeStyle::AccentEdge, 24);
  Caption(button, "play", "RESUME");
  return button;
}

Engine::Button& BuildClose(Engine::Transform& panel) {
  Engine::Button& close = UiBuild::RoundButton(panel, "CloseButton", HomeStyle::PanelEdge, HomeStyle::Panel, 26);
  // Takes the button out of the panel's layout, so the anchor, offset and size set next stay in
  // force and the rows of the panel make no room for it.
  close.GetGameObject().AddComponent<Engine::LayoutElement>()->ignoreLayout = true;
  RectTransform::Of(close.GetGameObject()).SetAnchor({1, 1}).SetPosition({-18, -18}).SetSize({64, 64});
  UiBuild::Icon(close.GetTransform(), "close").Rect().Stretch(16);
  return close;
}

RectTransform& BuildButtonColumn(Engine::Transform& panel) {
  RectTransform& column = UiBuild::Node(panel, "Upgrades");
  // Room for four buttons and the three gaps between them: 4 * 96 + 3 * 12 = 420 units. The height
  // is fixed and does not follow the number of upgrades listed.
  Sized(column.GetGameObject(),
        ShownUpgrades * UpgradeStyle::ButtonHeight + (ShownUpgrades - 1) * UpgradeStyle::ButtonSpacing);
  auto* group = column.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
  group->spacing = UpgradeStyle::ButtonSpacing;
  group->controlChildWidth = true;
  group->controlChildHeight = true;
  group->childForceExpandWidth = true;
  return column;
}

void Build(Engine::GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<UpgradeScreen>();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
  // Play is paused behind the dialog; taps on the dimmed backdrop stay here.
  Engine::Transform& panel = RunDialog::Panel(root, UpgradeStyle::PanelWidth, {28, 28, 26, 28});

  Engine::Label& title = UiBuild::Text(panel, "UPGRADES", 44, HomeStyle::Title, true);
  Sized(title.GetGameObject(), 64);
  screen->buttonContainer = &BuildButtonColumn(panel).GetTransform();

  RectTransform& footer = UiBuild::Node(panel, "Footer");
  Sized(footer.GetGameObject(), FooterHeight);
  auto* row = footer.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->controlChildWidth = true;
  row->controlChildHeight = true;
  row->childForceExpandWidth = true;
  row->childForceExpandHeight = true;
  screen->repairButtonController = &BuildRepair(footer.GetTransform());
  screen->ResumeButton = &BuildResume(footer.GetTransform());
  screen->CloseButton = &BuildClose(panel);

  screen->buttonTemplate = &UpgradeButtonTemplate();
  screen->openSfx = &OpenSound();
  screen->closeSfx = &CloseSound();
  screen->upgradeSfx = &PurchaseSound();
  screen->upgradeFeedback.presetType = Engine::HapticPreset::Success;
}
} // namespace

// Looks the template up by name first, so Build is registered once and later calls return the same
// template. Both calls must use the same name, or the lookup would miss.
const Engine::Template& UpgradeScreenTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("UpgradeScreen")) return *t;
  return Engine::Templates::Register("UpgradeScreen", Build);
}

} // namespace Content
