#include "content/home/SettingsScreen.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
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

#include <algorithm>
#include <cmath>

namespace Home {
namespace {
using namespace Content;
using Engine::RectTransform;

constexpr float MaxVolumeDecibels = 0.0f;

float StoredVolume(const char* key) {
  const float v = Engine::Prefs::GetFloat(key, 1.0f);
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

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
  image.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 48;
  Engine::Label& label = UiBuild::Text(row.GetTransform(), caption, 30, HomeStyle::Text, false, Engine::TextAnchor::MiddleLeft);
  label.Rect().SetSize({230, 60});
  label.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 230;
  return row;
}

void Flexible(Engine::GameObject& o, float height) {
  o.AddComponent<Engine::LayoutElement>()->flexibleWidth = 1;
  RectTransform::Of(o).SetSize({0, height});
}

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
  column->controlChildHeight = true;
  column->childForceExpandWidth = true;

  Engine::Label& title = UiBuild::Text(panel.GetTransform(), "SETTINGS", 44, HomeStyle::Title, true);
  title.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 70;

  Engine::Slider& music = UiBuild::VolumeSlider(Row(panel.GetTransform(), "sound_on", "Music").GetTransform(), "MusicSlider");
  Flexible(music.GetGameObject(), 44);
  Engine::Slider& sfx = UiBuild::VolumeSlider(Row(panel.GetTransform(), "sound_on", "Sound effects").GetTransform(), "SfxSlider");
  Flexible(sfx.GetGameObject(), 44);
  RectTransform& vibrationRow = Row(panel.GetTransform(), "vibration", "Vibration");
  Engine::Toggle& haptics = UiBuild::Switch(vibrationRow.GetTransform(), "HapticsToggle");
  haptics.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredWidth = 84;
  RectTransform::Of(haptics.GetGameObject()).SetSize({84, 46});

  RectTransform& footer = UiBuild::Node(panel.GetTransform(), "Footer");
  footer.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 76;
  Engine::Button& back = UiBuild::RoundButton(footer.GetTransform(), "BackButton", HomeStyle::Accent, HomeStyle::AccentEdge, 24);
  RectTransform::Of(back.GetGameObject()).SetAnchor({0.5f, 0.5f}).SetSize({250, 76});
  auto* backRow = back.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  backRow->childAlignment = Engine::TextAnchor::MiddleCenter;
  backRow->spacing = 12;
  UiBuild::Icon(back.GetTransform(), "back").Rect().SetSize({40, 40});
  UiBuild::Text(back.GetTransform(), "BACK", 36, {1, 1, 1, 1}, true).Rect().SetSize({110, 60});

  Engine::Button& close = UiBuild::RoundButton(panel.GetTransform(), "CloseButton", HomeStyle::PanelEdge, HomeStyle::Panel, 26);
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

const Engine::Template& SettingsScreen::ScreenTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("SettingsScreen")) return *t;
  return Engine::Templates::Register("SettingsScreen", Build);
}

void SettingsScreen::SetVolume(const char* key, float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  Engine::Prefs::SetFloat(key, v);
  Engine::AudioMixer::SetFloat(key, v * (MaxVolumeDecibels - Engine::AudioMixer::SilentDecibels) +
                                        Engine::AudioMixer::SilentDecibels);
}

void SettingsScreen::SetHaptics(bool on) {
  Engine::Prefs::SetInt(HapticsKey, on ? 1 : 0);
  Engine::Haptics::SetEnabled(on);
}

void SettingsScreen::ApplyStoredSettings() {
  for (const char* key : {MusicKey, SfxKey})
    Engine::AudioMixer::SetFloat(key, StoredVolume(key) * (MaxVolumeDecibels - Engine::AudioMixer::SilentDecibels) +
                                          Engine::AudioMixer::SilentDecibels);
  Engine::Haptics::SetEnabled(Engine::Prefs::GetInt(HapticsKey, 0) == 1);
}

void SettingsScreen::OnCreated() {
  if (Engine::Slider* s = musicSlider.Get()) s->OnValueChanged.Subscribe([](float v) { SetVolume(MusicKey, v); });
  if (Engine::Slider* s = sfxSlider.Get()) s->OnValueChanged.Subscribe([](float v) { SetVolume(SfxKey, v); });
  if (Engine::Toggle* t = hapticsToggle.Get()) t->OnValueChanged.Subscribe([](bool on) { SetHaptics(on); });
  for (Engine::Button* b : {closeButton.Get(), backButton.Get()})
    if (b) b->OnClick.Subscribe([this] { Close(); });
}

// The stored values may have changed elsewhere since the screen was last open.
void SettingsScreen::OnOpened() {
  if (Engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(StoredVolume(MusicKey));
  if (Engine::Slider* s = sfxSlider.Get()) s->SetValueWithoutNotify(StoredVolume(SfxKey));
  if (Engine::Toggle* t = hapticsToggle.Get()) t->SetIsOnWithoutNotify(Engine::Prefs::GetInt(HapticsKey, 0) == 1);
}

void SettingsScreen::Update() {
  if (IsOpened() && Engine::Input::BackPressed()) Close();
}

} // namespace Home
