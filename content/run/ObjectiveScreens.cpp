/*
 * Builds the templates for the briefing card, for the screens of six objective kinds, and for the
 * small pieces that some of those screens are given. A screen's builder lays out widgets under the
 * root, hands their addresses to the screen component and adds that component to an AutoInjector.
 * The two config functions at the end pair each screen type with its template. The two count kinds
 * and the time kind share one builder, and the wave kind shares their strip.
 */
#include "content/config/ConfigAssets.h"
#include "content/home/UiBuild.h"
#include "content/run/ObjectiveStyle.h"
#include "content/run/ObjectiveUi.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frame/AutoInjector.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/screens/BreakTileObjectiveScreen.h"
#include "gameplay/objectives/screens/DepthMarkerController.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "gameplay/objectives/screens/ProgressBarNode.h"
#include "gameplay/objectives/screens/ReachDepthObjectiveScreen.h"
#include "gameplay/objectives/screens/TileCountObjectiveScreen.h"
#include "gameplay/objectives/screens/TileResourceObjectiveScreen.h"
#include "gameplay/objectives/screens/TimeObjectiveScreen.h"
#include "gameplay/objectives/screens/WaveCountObjectiveScreen.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/WorldTargetPin.h"

#include <functional>

namespace Content {
namespace {
using Engine::GameObject;
using Engine::RectTransform;
using Kiv::UiFramework::UIScreenConfigData;
namespace Style = ObjectiveStyle;

// The name is the key: a repeated call returns the template already registered and drops the build
// it was given. Two layouts must not share a name, or the second would never be registered.
const Engine::Template& FindOrRegister(const char* name, std::function<void(GameObject&)> build) {
  if (const Engine::Template* t = Engine::Templates::Find(name)) return *t;
  return Engine::Templates::Register(name, std::move(build));
}

// A kind's strip under the objective line: its figures at the left, its bar at the right.
Engine::Image& KindStrip(GameObject& root) {
  RectTransform::Of(root).Stretch();
  Engine::Image& strip = UiBuild::Panel(root.GetTransform(), "Strip", Style::Back, 12.0f);
  strip.Rect().SetAnchor({0.0f, 1.0f}).SetSize(Style::KindSize).SetPosition(Style::KindPosition);
  // The strip is only for show, so it must not take touches meant for what lies beneath it.
  strip.raycastTarget = false;
  return strip;
}

// The track spans the strip's right 55%, less 16 units: 0.55 x 232 - 16 = 111.6 wide. With a
// centred pivot, the shift of -8 puts that whole inset at the right end, so the bar begins where
// the figures' share ends, at 0.45.
Engine::Slider& KindBar(Engine::Image& strip) {
  RectTransform& track = UiBuild::Node(strip.GetTransform(), "Bar");
  track.SetAnchors({0.45f, 0.5f}, {1.0f, 0.5f}).SetSize({-16.0f, 14.0f});
  track.anchoredPosition = {-8.0f, 0.0f};
  return AddHealthSlider(track.GetTransform(), Style::KindFill, 7.0f);
}

// TScreen needs a bar member with progressText and progressBar. The pattern is the label's first
// text: "{0}/{1}" for the two count kinds, empty for the time kind.
template <class TScreen> void BuildFiguresScreen(GameObject& root, const char* pattern) {
  Engine::Image& strip = KindStrip(root);
  auto* screen = root.AddComponent<TScreen>();
  Engine::Label& text =
      UiBuild::Text(strip.GetTransform(), pattern, 24.0f, Style::Text, true, Engine::TextAnchor::MiddleLeft);
  text.Rect().SetAnchors({0.0f, 0.0f}, {0.45f, 1.0f}).SetPosition({12.0f, 0.0f}).SetSize({-12.0f, 0.0f});
  screen->bar.progressText = &text;
  screen->bar.progressBar = &KindBar(strip);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

void BuildBriefing(GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<Gameplay::ObjectiveScreen>();
  screen->objectiveConfigData = &ConfigAssets().Get<Gameplay::ObjectiveConfigData>("objectives");
  Engine::Image& shade = UiBuild::Panel(root.GetTransform(), "Shade", {0.0f, 0.0f, 0.0f, 0.45f});
  shade.Rect().Stretch();
  Engine::Image& card = UiBuild::Panel(root.GetTransform(), "Card", Style::Briefing, 24.0f);
  card.Rect().SetAnchor({0.5f, 0.5f}).SetSize({600.0f, 320.0f});
  UiBuild::Text(card.GetTransform(), "OBJECTIVE", 28.0f, Style::Fill, true)
      .Rect()
      .SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f})
      .SetSize({0.0f, 60.0f})
      .SetPosition({0.0f, -44.0f});
  Engine::Label& text = UiBuild::Text(card.GetTransform(), "", 34.0f, Style::Text, true);
  // The objective's text comes later through objectiveText and may be long, so it wraps within 600
  // - 48 = 552 units.
  text.wrapping = true;
  text.Rect().SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}).SetSize({-48.0f, 110.0f}).SetPosition({0.0f, 20.0f});
  screen->objectiveText = &text;
  Engine::Button& go = UiBuild::RoundButton(card.GetTransform(), "Go", Style::Go, Style::GoEdge, 34.0f);
  RectTransform::Of(go.GetGameObject()).SetAnchor({0.5f, 0.0f}).SetSize({220.0f, 72.0f}).SetPosition({0.0f, 28.0f});
  UiBuild::Text(go.GetTransform(), "GO!", 34.0f, Style::Text, true).Rect().Stretch();
  screen->okButton = &go;
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// A red bar above a marked block, pinned to it.
void BuildMarkedBlockBar(GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  // Both anchors sit on the parent's bottom left corner, so the bar's position is measured from
  // there and its size stays 64 x 11 whatever the parent's size.
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {64.0f, 11.0f};
  // The visible part is a child of its own, given to the pin as guiElement. Switching that child
  // off hides the bar but leaves the pin and the HealthSliderBar on the root active.
  RectTransform& shown = UiBuild::Node(root.GetTransform(), "Shown");
  shown.Stretch();
  Engine::Slider& slider = AddHealthSlider(shown.GetTransform(), {0.95f, 0.25f, 0.2f, 1.0f}, 5.0f);
  auto* pin = root.AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  pin->guiElement = &shown.GetGameObject();
  pin->offset = {0.0f, 0.7f, 0.0f};
  root.AddComponent<Kiv::UI::HealthSliderBar>()->slider = &slider;
}

void BuildBreakTile(GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<Gameplay::UI::BreakTileObjectiveScreen>();
  // The screen has no widgets of its own at first, just the template for its bars.
  screen->sliderBarTemplate = &FindOrRegister("MarkedBlockBar", BuildMarkedBlockBar);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// "-15m" right of the hero, at its row.
void BuildDepthMarker(GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  // The pivot is at the middle of the left edge, so the text runs rightwards from the pinned point
  // and a longer depth doesn't creep back over the hero.
  rect.pivot = {0.0f, 0.5f};
  rect.sizeDelta = {90.0f, 30.0f};
  Engine::Label& text =
      UiBuild::Text(root.GetTransform(), "", 24.0f, Style::Marker, true, Engine::TextAnchor::MiddleLeft);
  text.Rect().Stretch();
  auto* pin = root.AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  pin->guiElement = &text.GetGameObject();
  pin->offset = {1.3f, 0.0f, 0.0f};
  root.AddComponent<Gameplay::UI::DepthMarkerController>()->depthText = &text;
}

// A gauge down the right edge, surface at its top and the target at its foot.
void BuildReachDepth(GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<Gameplay::UI::ReachDepthObjectiveScreen>();
  screen->depthMarkerTemplate = &FindOrRegister("DepthMarker", BuildDepthMarker);
  // The build is empty on purpose: an instance is a bare object with nothing to draw.
  screen->targetTemplate = &FindOrRegister("DepthMarkerAnchor", [](GameObject&) {});
  Engine::Image& gauge = UiBuild::Panel(root.GetTransform(), "Gauge", Style::Back, 9.0f);
  gauge.Rect().SetAnchor({1.0f, 0.5f}).SetSize({18.0f, 360.0f}).SetPosition({-28.0f, 20.0f});
  gauge.raycastTarget = false;
  UiBuild::Text(gauge.GetTransform(), "0m", 20.0f, Style::Text, true)
      .Rect()
      .SetAnchor({0.5f, 1.0f})
      .SetSize({80.0f, 28.0f})
      .SetPosition({0.0f, 30.0f});
  Engine::Label& target = UiBuild::Text(gauge.GetTransform(), "", 22.0f, Style::Fill, true);
  // The shift of -10 keeps the 90 wide label on the screen. With the gauge's right edge 28 units
  // in, its centre is 28 + 9 = 37 from the screen's edge, while half the label is 45; moved by 10,
  // the label ends 2 units inside.
  target.Rect().SetAnchor({0.5f, 0.0f}).SetSize({90.0f, 28.0f}).SetPosition({-10.0f, -32.0f});
  Engine::Image& flag = UiBuild::Panel(gauge.GetTransform(), "Target", Style::Fill, 4.0f);
  flag.Rect().SetAnchor({0.5f, 0.0f}).SetSize({30.0f, 8.0f});
  Engine::Image& hero = UiBuild::Panel(gauge.GetTransform(), "Hero", Style::KindFill, 13.0f);
  hero.Rect().SetAnchor({0.5f, 1.0f}).SetSize({26.0f, 26.0f});
  // Puts the mark's middle, not its top edge, on the anchor at the gauge's top. A y of 0 is then
  // the surface, -180 is halfway and -360 is the gauge's foot.
  hero.Rect().pivot = {0.5f, 0.5f};
  hero.outlineWidth = 3.0f;
  hero.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
  screen->gaugeHeroMark = &hero.Rect();
  screen->gaugeTargetText = &target;
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// A tick between two waves: hollow until the wave before it has ended.
void BuildWaveNode(GameObject& root) {
  RectTransform::Of(root).SetSize({16.0f, 26.0f});
  auto* node = root.AddComponent<Gameplay::UI::ProgressBarNode>();
  Engine::Image& normal = UiBuild::Panel(root.GetTransform(), "Normal", Style::Text, 3.0f);
  normal.Rect().SetAnchor({0.5f, 0.5f}).SetSize({6.0f, 26.0f});
  Engine::Image& complete = UiBuild::Panel(root.GetTransform(), "Complete", Style::Done, 8.0f);
  complete.Rect().SetAnchor({0.5f, 0.5f}).SetSize({16.0f, 26.0f});
  node->normal = &normal.GetGameObject();
  node->complete = &complete.GetGameObject();
  // Sets the hollow starting state, after both marks are assigned so that the call can find them.
  node->SetIsComplete(false);
}

// Shares only the strip with BuildFiguresScreen, since this screen takes a slider, the track's
// rect and a node template in place of a bar with a text.
void BuildWaveCount(GameObject& root) {
  Engine::Image& strip = KindStrip(root);
  auto* screen = root.AddComponent<Gameplay::UI::WaveCountObjectiveScreen>();
  UiBuild::Text(strip.GetTransform(), "WAVES", 22.0f, Style::Text, true, Engine::TextAnchor::MiddleLeft)
      .Rect()
      .SetAnchors({0.0f, 0.0f}, {0.3f, 1.0f})
      .SetPosition({12.0f, 0.0f});
  RectTransform& track = UiBuild::Node(strip.GetTransform(), "Bar");
  track.SetAnchor({1.0f, 0.5f}).SetSize({230.0f, 14.0f}).SetPosition({-12.0f, 0.0f});
  screen->progressBar = &AddHealthSlider(track.GetTransform(), Style::KindFill, 7.0f);
  screen->progressBarRect = &track;
  screen->nodeTemplate = &FindOrRegister("WaveNode", BuildWaveNode);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}
} // namespace

// The type given to For must be the component that the template's build adds, so change the two
// together. A new kind needs its own entry here and a template name not yet used.
std::vector<UIScreenConfigData> ObjectiveKindScreenConfigs() {
  using namespace Gameplay::UI;
  return {
      UIScreenConfigData::For<BreakTileObjectiveScreen>(FindOrRegister("BreakTileObjectiveScreen", BuildBreakTile),
                                                        true),
      UIScreenConfigData::For<ReachDepthObjectiveScreen>(FindOrRegister("ReachDepthObjectiveScreen", BuildReachDepth),
                                                         true),
      UIScreenConfigData::For<TileCountObjectiveScreen>(
          FindOrRegister("TileCountObjectiveScreen",
                         [](GameObject& root) { BuildFiguresScreen<TileCountObjectiveScreen>(root, "{0}/{1}"); }),
          true),
      UIScreenConfigData::For<TileResourceObjectiveScreen>(
          FindOrRegister("TileResourceObjectiveScreen",
                         [](GameObject& root) { BuildFiguresScreen<TileResourceObjectiveScreen>(root, "{0}/{1}"); }),
          true),
      UIScreenConfigData::For<TimeObjectiveScreen>(
          FindOrRegister("TimeObjectiveScreen",
                         [](GameObject& root) { BuildFiguresScreen<TimeObjectiveScreen>(root, ""); }),
          true),
      UIScreenConfigData::For<WaveCountObjectiveScreen>(FindOrRegister("WaveCountObjectiveScreen", BuildWaveCount),
                                                        true),
  };
}

// Leaves out the last argument, which the kind screens pass as true, so the briefing gets the
// default.
UIScreenConfigData ObjectiveBriefingConfig() {
  return UIScreenConfigData::For<Gameplay::ObjectiveScreen>(FindOrRegister("ObjectiveScreen", BuildBriefing));
}

} // namespace Content
