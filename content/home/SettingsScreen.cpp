/*
 * Builds the settings dialog in code as a reusable template and keeps its controls in step with
 * the stored values. Build lays out the backdrop, panel, rows and buttons and then fills the
 * screen's handles, which OnCreated uses to wire the closing buttons and OnOpened to show the
 * stored values. A change made by the player goes through the controller on each control, so the
 * screen itself writes nothing. The default volume is shared by the controllers,
 * ApplyStoredSettings and the refresh on opening, so all three agree when nothing is stored.
 */
#include "content/home/SettingsScreen.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "lib/audio/AudioSettingController.h"
#include "lib/feedback/HapticsSettingController.h"

#include <algorithm>

namespace Home {
namespace {
using namespace Content;
using Engine::RectTransform;

using Kiv::Settings::AudioSettingController;
using Kiv::Settings::HapticsSettingController;

// 0 dB is unity gain, so a channel capped here is not amplified.
constexpr float MaxVolumeDecibels = 0.0f;
constexpr float DefaultVolume = 1.0f;

// Clamps the stored number before a slider shows it: 1.4 becomes 1 and -0.2 becomes 0.
float StoredVolume(const char* key) {
  return std::clamp(AudioSettingController::StoredValue(key, DefaultVolume), 0.0f, 1.0f);
}

// The slider's value is stored and sent to the mixer by the audio library's controller.
Engine::Slider& VolumeRow(Engine::Transform& panel, const char* icon, const char* caption, const char* key);

// One row: an icon, a caption and a control that takes the rest of the width.
RectTransform& Row(Engine::Transform& parent, const char* icon, const char* caption) {
  RectTransform& row = UiBuild::Node(parent, caption);
  row.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 64;
  auto* group = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  group->spacing = 18;
  group->childAlignment = Engine::TextAnchor::MiddleLeft;
  group->controlChildWidth = true;
  Engine::Image& image = UiBuild::Icon(row.GetTransform(), icon);
  image.Rect().SetSize({48, 48});
  // The group sets child widths from the layout elements, so icon and caption need fixed preferred
  // widths for the columns to line up from row to row.
  image.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 48;
  Engine::Label& label =
      UiBuild::Text(row.GetTransform(), caption, 30, HomeStyle::Text, false, Engine::TextAnchor::MiddleLeft);
  label.Rect().SetSize({230, 60});
  label.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 230;
  return row;
}

// Makes the object take the width its row has left. In the 640 wide panel, 44 of padding on each
// side leaves 552; icon, caption and two gaps use 48 + 230 + 36, so the control gets 238. The
// height is set here because Row turns on width control only.
void Flexible(Engine::GameObject& o, float height) {
  o.AddComponent<Engine::LayoutElement>()->flexibleWidth = 1;
  RectTransform::Of(o).SetSize({0, height});
}

// The key serves twice: it names the slider's object and is the channel the controller works on.
Engine::Slider& VolumeRow(Engine::Transform& panel, const char* icon, const char* caption, const char* key) {
  Engine::Slider& slider = UiBuild::VolumeSlider(Row(panel, icon, caption).GetTransform(), key);
  Flexible(slider.GetGameObject(), 44);
  auto* controller = slider.GetGameObject().AddComponent<AudioSettingController>();
  // Channel, ceiling and default are set before BindSlider, so the binding starts from complete
  // settings.
  controller->channelId = key;
  controller->maxVolume = MaxVolumeDecibels;
  controller->defaultSliderValue = DefaultVolume;
  controller->BindSlider(slider);
  return slider;
}

// The template's builder. The screen component goes onto the root first, but its handles are
// filled last, once the controls they point at exist.
void Build(Engine::GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<SettingsScreen>();
  // Taps on the dimmed backdrop stay here: nothing behind the dialog reacts.
  Engine::Image& backdrop = UiBuild::Panel(root.GetTransform(), "Backdrop", HomeStyle::Backdrop);
  backdrop.Rect().Stretch();
  backdrop.GetGameObject().AddComponent<Engine::PointerBlocker>();

  Engine::Image& panel = UiBuild::Panel(root.GetTransform(), "Panel", HomeStyle::Panel, 30);
  panel.outlineWidth = 3;
  panel.outlineColor = HomeStyle::PanelEdge;
  panel.Rect().SetAnchor({0.5f, 0.5f}).SetSize({640, 540});
  panel.GetGameObject().AddComponent<Engine::PointerBlocker>();
  auto* column = panel.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->padding = {44, 44, 36, 36};
  column->spacing = 26;
  column->controlChildWidth = true;
  // Of the 540 height, padding leaves 468. The title (70), three rows (64 each), footer (76) and
  // four gaps of 26 take 442, so another row needs a taller panel.
  column->controlChildHeight = true;
  column->childForceExpandWidth = true;

  Engine::Label& title = UiBuild::Text(panel.GetTransform(), "SETTINGS", 44, HomeStyle::Title, true);
  title.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 70;

  Engine::Slider& music = VolumeRow(panel.GetTransform(), "sound_on", "Music", SettingsScreen::MusicKey);
  Engine::Slider& sfx = VolumeRow(panel.GetTransform(), "sound_on", "Sound effects", SettingsScreen::SfxKey);
  RectTransform& vibrationRow = Row(panel.GetTransform(), "vibration", "Vibration");
  Engine::Toggle& haptics = UiBuild::Switch(vibrationRow.GetTransform(), "HapticsToggle");
  haptics.GetGameObject().AddComponent<HapticsSettingController>()->BindToggle(haptics);
  haptics.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 84;
  RectTransform::Of(haptics.GetGameObject()).SetSize({84, 46});

  // This plain node takes the column's full-width stretch, so the button inside can stay 250 wide
  // and centred.
  RectTransform& footer = UiBuild::Node(panel.GetTransform(), "Footer");
  footer.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 76;
  Engine::Button& back =
      UiBuild::RoundButton(footer.GetTransform(), "BackButton", HomeStyle::Accent, HomeStyle::AccentEdge, 24);
  RectTransform::Of(back.GetGameObject()).SetAnchor({0.5f, 0.5f}).SetSize({250, 76});
  auto* backRow = back.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  backRow->childAlignment = Engine::TextAnchor::MiddleCenter;
  backRow->spacing = 12;
  UiBuild::Icon(back.GetTransform(), "back").Rect().SetSize({40, 40});
  UiBuild::Text(back.GetTransform(), "BACK", 36, {1, 1, 1, 1}, true).Rect().SetSize({110, 60});

  Engine::Button& close =
      UiBuild::RoundButton(panel.GetTransform(), "CloseButton", HomeStyle::PanelEdge, HomeStyle::Panel, 26);
  // Kept out of the column, so the button stays in the panel's top right corner and uses up no row
  // or gap.
  close.GetGameObject().AddComponent<Engine::LayoutElement>()->ignoreLayout = true;
  RectTransform::Of(close.GetGameObject()).SetAnchor({1, 1}).SetPosition({-18, -18}).SetSize({64, 64});
  UiBuild::Icon(close.GetTransform(), "close").Rect().Stretch(16);

  screen->musicSlider = &music;
  screen->sfxSlider = &sfx;
  screen->hapticsToggle = &haptics;
  screen->closeButton = &close;
  screen->backButton = &back;
}

} // namespace

// Registers the template when the lookup finds none. Looking it up on each call, instead of
// keeping a reference, means a template dropped from the registry is registered again.
const Engine::Template& SettingsScreen::ScreenTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("SettingsScreen")) return *t;
  return Engine::Templates::Register("SettingsScreen", Build);
}

void SettingsScreen::ApplyStoredSettings() {
  // Same ceiling and default as in VolumeRow, so the level set here matches the one the slider's
  // controller uses later.
  for (const char* key : {MusicKey, SfxKey}) AudioSettingController::ApplyStored(key, MaxVolumeDecibels, DefaultVolume);
  HapticsSettingController::ApplyStored();
}

void SettingsScreen::OnCreated() {
  // The handlers capture this, so they must not outlive the screen; Build puts both buttons under
  // the screen's own object. An unset handle is skipped.
  for (Engine::Button* b : {closeButton.Get(), backButton.Get()})
    if (b) b->OnClick.Subscribe([this] { Close(); });
}

// The stored values may have changed elsewhere since the screen was last open.
void SettingsScreen::OnOpened() {
  // Set without notifying, so showing a stored value is not taken for a change by the player.
  if (Engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(StoredVolume(MusicKey));
  if (Engine::Slider* s = sfxSlider.Get()) s->SetValueWithoutNotify(StoredVolume(SfxKey));
  if (Engine::Toggle* t = hapticsToggle.Get()) t->SetIsOnWithoutNotify(HapticsSettingController::StoredIsOn());
}

// Without the IsOpened check, a back press while the screen is not open would still call Close.
void SettingsScreen::Update() {
  if (IsOpened() && Engine::Input::BackPressed()) Close();
}

} // namespace Home
