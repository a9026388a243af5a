/*
 * Builds the main menu in code and turns its button clicks into events. Build is registered as a
 * template: it adds the HomeScreen component, lays out title, buttons and hint, and stores the two
 * buttons in the component's handles. OnCreated later reads those handles and connects each click
 * to the matching event. The handles must therefore be filled before OnCreated runs.
 */
#include "content/home/HomeScreen.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Home {
namespace {
using namespace Content;
using Engine::RectTransform;

// The drill, the name with a drop shadow and the subtitle, stacked by a column that sizes
// itself, so the block keeps its shape on any screen and only its place scales.
void BuildTitle(Engine::Transform& root) {
  RectTransform& block = UiBuild::Node(root, "TitleBlock");
  // Above the middle of the screen, Play below it: the pair stays together on any shape.
  block.SetAnchor({0.5f, 0.5f}).SetPosition({0, 36}).SetSize({780, 0});
  // The pivot sits on the bottom edge, so the block grows upward from 36 above the middle and
  // keeps its distance from Play however tall it gets. Its height is set to 0 above because the
  // fitter below supplies it.
  block.pivot = {0.5f, 0.0f};
  auto* column = block.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  column->spacing = 4;
  block.GetGameObject().AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::FitMode::PreferredSize;
  UiBuild::Icon(block.GetTransform(), "drill").Rect().SetSize({120, 120});
  // Shadow and title share one node because the column would otherwise stack them as two rows.
  RectTransform& name = UiBuild::Node(block.GetTransform(), "Title");
  name.SetSize({780, 150});
  // Made before the title so that it is drawn beneath it, shifted 5 to the right and 7 down.
  Engine::Label& shadow = UiBuild::Text(name.GetTransform(), "DRILLER", 136, HomeStyle::TitleShadow, true);
  shadow.Rect().Stretch().SetPosition({5, -7});
  UiBuild::Text(name.GetTransform(), "DRILLER", 136, HomeStyle::Title, true).Rect().Stretch();
  UiBuild::Text(block.GetTransform(), "Dig deep.  Haul the ore home.  Hold the camp.", 28, HomeStyle::TextDim)
      .Rect()
      .SetSize({780, 48});
}

Engine::Button& BuildPlay(Engine::Transform& root) {
  Engine::Button& play = UiBuild::RoundButton(root, "PlayButton", HomeStyle::Accent, HomeStyle::AccentEdge, 34);
  RectTransform& rect = RectTransform::Of(play.GetGameObject());
  rect.SetAnchor({0.5f, 0.5f}).SetPosition({0, -24}).SetSize({360, 116});
  // With the pivot on the top edge the button hangs from 24 below the middle, which leaves 60
  // units to the title block. It is 116 tall and so ends at -140.
  rect.pivot = {0.5f, 1.0f};
  auto* row = play.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->spacing = 18;
  UiBuild::Icon(play.GetTransform(), "play").Rect().SetSize({56, 56});
  Engine::Label& label = UiBuild::Text(play.GetTransform(), "PLAY", 60, {1, 1, 1, 1}, true);
  label.Rect().SetSize({170, 80});
  return play;
}

Engine::Button& BuildSettings(Engine::Transform& root) {
  Engine::Button& settings = UiBuild::RoundButton(root, "SettingsButton", HomeStyle::Chip, HomeStyle::PanelEdge, 22);
  RectTransform::Of(settings.GetGameObject()).SetAnchor({1, 1}).SetPosition({-28, -28}).SetSize({88, 88});
  UiBuild::Icon(settings.GetTransform(), "gear").Rect().Stretch(14);
  return settings;
}

// The talent button is not set here, so screens made from this template do not raise OnTalent.
void Build(Engine::GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<HomeScreen>();
  BuildTitle(root.GetTransform());
  screen->playButton = &BuildPlay(root.GetTransform());
  screen->settingsButton = &BuildSettings(root.GetTransform());
  Engine::Label& hint =
      UiBuild::Text(root.GetTransform(), "Break rock, find ore, upgrade your rig.", 24, HomeStyle::TextDim);
  // The hint's top edge is at -176, 36 units under the end of the Play button.
  hint.Rect().SetAnchor({0.5f, 0.5f}).SetPosition({0, -176}).SetSize({760, 40});
  hint.Rect().pivot = {0.5f, 1.0f};
}

} // namespace

const Engine::Template& HomeScreen::ScreenTemplate() {
  // Registers on the first call only; later calls find the template by name.
  if (const Engine::Template* t = Engine::Templates::Find("HomeScreen")) return *t;
  return Engine::Templates::Register("HomeScreen", Build);
}

void HomeScreen::OnCreated() {
  // An unset handle gives null and is skipped. The lambdas hold a bare this, so a button must not
  // be clicked after its screen is gone; in the template both hang under the same root.
  if (Engine::Button* b = talentButton.Get()) b->OnClick.Subscribe([this] { OnTalent.Raise(); });
  if (Engine::Button* b = playButton.Get()) b->OnClick.Subscribe([this] { OnPlay.Raise(); });
  if (Engine::Button* b = settingsButton.Get()) b->OnClick.Subscribe([this] { OnSettings.Raise(); });
}

} // namespace Home
