/*
 * Builds the overlays drawn during play as templates. Each getter at the end finds its template by
 * name or registers a builder; the builder stretches the root, adds the screen component, makes
 * the pictures, labels and sliders, and stores pointers to them in that component. Signs that
 * follow a point in the world share one pattern: an outer rectangle for the pin to move and a body
 * inside it for the pin to hide. Builders finish by listing in an injector what needs
 * dependencies.
 */
#include "content/run/HudScreens.h"

#include "content/config/ConfigAssets.h"
#include "content/home/UiBuild.h"
#include "content/run/HealthBarUpgradeRefresh.h"
#include "content/run/WaveAlert.h"
#include "content/run/WaveSounds.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMesh.h"
#include "frame/AutoInjector.h"
#include "gameplay/hud/CarrySizeInfoScreen.h"
#include "gameplay/hud/DamageVignetteScreen.h"
#include "gameplay/hud/GameInfoScreen.h"
#include "gameplay/hud/HitMarkerScreen.h"
#include "gameplay/hud/WaveProgressBar.h"
#include "gameplay/hud/WaveWarningScreen.h"
#include "lib/currency/CurrencyData.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/WorldTargetPin.h"

#include <functional>

namespace Content::HudScreens {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

constexpr Color HudBack{0.06f, 0.07f, 0.1f, 0.72f};
constexpr Color HudText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color CampFill{0.35f, 0.85f, 0.35f, 1.0f};
constexpr Color Amber{1.0f, 0.78f, 0.25f, 1.0f};
constexpr Color ButtonFace{0.16f, 0.15f, 0.22f, 0.9f};
constexpr Color ButtonEdge{1.0f, 0.78f, 0.25f, 1.0f};
constexpr Color VignetteRed{0.85f, 0.04f, 0.02f, 0.6f};
constexpr Color AlarmRed{0.8f, 0.1f, 0.06f, 0.92f};
constexpr Color AlarmEdge{1.0f, 0.85f, 0.3f, 1.0f};

// The top-left block: as wide as the wave timer's block at the top right, so the strip left
// between them sits in the middle of the screen.
constexpr float Margin = 16.0f, BlockWidth = 232.0f, CampHeight = 44.0f;
constexpr float CellHeight = 44.0f, CellIcon = 34.0f;
constexpr float ActionSide = 120.0f;
constexpr float CornerSide = 72.0f;

const Engine::Template& FindOrRegister(const char* name, std::function<void(GameObject&)> build) {
  if (const Engine::Template* t = Engine::Templates::Find(name)) return *t;
  return Engine::Templates::Register(name, std::move(build));
}

RectTransform& ScreenRoot(GameObject& root) { return RectTransform::Of(root).Stretch(); }

// The camp's health bar: a slider with the heart, the caption and the figures laid over it, added
// after it so that they draw on top.
Kiv::UI::HealthSliderBar& AddCampBar(Engine::Transform& parent) {
  RectTransform& root = UiBuild::Node(parent, "CampHealthBar");
  root.SetAnchor({0.0f, 1.0f}).SetSize({BlockWidth, CampHeight}).SetPosition({Margin, -Margin});
  Engine::Slider& slider = AddHealthSlider(root.GetTransform(), CampFill, 12.0f);
  Engine::Image& heart = UiBuild::Icon(root.GetTransform(), "heart");
  heart.Rect().SetAnchor({0.0f, 0.5f}).SetSize({30.0f, 30.0f}).SetPosition({10.0f, 0.0f});
  // Pictures and labels are taken out of hit testing, here and in the builders below, so a press
  // passes through them to a button or to the play beneath.
  heart.raycastTarget = false;
  Engine::Label& caption =
      UiBuild::Text(root.GetTransform(), "CAMP", 22.0f, HudText, true, Engine::TextAnchor::MiddleLeft);
  // Stretched over the bar but 56 narrower and moved 18 to the right: with a centred pivot that
  // leaves 46 clear on the left for the heart and 10 on the right.
  caption.Rect().SetAnchors({0, 0}, {1, 1}).SetSize({-56.0f, 0.0f}).SetPosition({18.0f, 0.0f});
  caption.raycastTarget = false;
  Engine::Label& figures =
      UiBuild::Text(root.GetTransform(), "", 24.0f, HudText, true, Engine::TextAnchor::MiddleRight);
  figures.Rect().Stretch().sizeDelta = {-24.0f, 0.0f};
  figures.raycastTarget = false;
  auto* bar = root.GetGameObject().AddComponent<Kiv::UI::HealthSliderBar>();
  bar->slider = &slider;
  bar->healthText = &figures;
  // The refresher sits beside the bar and is the one that needs injection, for the upgrades it
  // listens to.
  auto* refresh = root.GetGameObject().AddComponent<HealthBarUpgradeRefresh>();
  refresh->bar = bar;
  root.GetGameObject().AddComponent<Kiv::Injection::AutoInjector>()->Add(refresh);
  return *bar;
}

// The run's resources two by two under the camp's bar.
void AddBalances(Engine::Transform& parent, Gameplay::UI::GameInfoScreen& screen) {
  Engine::Image& panel = UiBuild::Panel(parent, "Balances", HudBack, 14.0f);
  panel.raycastTarget = false;
  const float cellWidth = BlockWidth * 0.5f;
  // Counts only the resources shown, not the passes of the loop, so the skipped coin leaves no gap
  // in the grid.
  int cell = 0;
  for (const Kiv::Currency::CurrencyData* currency : ConfigAssets().All<Kiv::Currency::CurrencyData>()) {
    if (currency->Uid == "coin") continue; // the player's coins are no resource of the run
    // Left to right, then down: cell 3 is column 1 of row 1, at x 8 + 116 = 124 and y -4 - 44 =
    // -48. Y is negative because it counts down from the panel's top.
    const glm::vec2 at{8.0f + float(cell % 2) * cellWidth, -4.0f - float(cell / 2) * CellHeight};
    Engine::Image& icon = UiBuild::Icon(panel.GetTransform(), currency->Icon);
    icon.Rect().SetAnchor({0.0f, 1.0f}).SetSize({CellIcon, CellIcon}).SetPosition(at + glm::vec2{0.0f, -5.0f});
    icon.raycastTarget = false;
    Engine::Label& amount =
        UiBuild::Text(panel.GetTransform(), "0", 28.0f, HudText, true, Engine::TextAnchor::MiddleLeft);
    // 116 - 34 - 14 leaves 68 for the figures; they start 40 into the cell, so they end 8 short of
    // the next one.
    amount.Rect()
        .SetAnchor({0.0f, 1.0f})
        .SetSize({cellWidth - CellIcon - 14.0f, CellHeight})
        .SetPosition(at + glm::vec2{CellIcon + 6.0f, 0.0f});
    amount.raycastTarget = false;
    screen.AddRow(*currency, icon, amount);
    ++cell;
  }
  // The panel is sized last, when the number of cells is known. (cell + 1) / 2 rounds the rows up:
  // five resources take three rows and 8 + 3 * 44 = 140 units, and none at all just 8.
  const float height = 8.0f + float((cell + 1) / 2) * CellHeight;
  panel.Rect().SetAnchor({0.0f, 1.0f}).SetSize({BlockWidth, height}).SetPosition({Margin, -Margin - CampHeight - 8.0f});
}

// A button tied to the bottom right corner, with a picture above its text. The caller gives y,
// counted up from the screen's bottom edge, so that several can be stacked.
Engine::Button& AddActionButton(Engine::Transform& parent, const char* name, const char* icon, const char* text,
                                float y) {
  Engine::Button& button = UiBuild::RoundButton(parent, name, ButtonFace, ButtonEdge, 30.0f);
  RectTransform::Of(button.GetGameObject())
      .SetAnchor({1.0f, 0.0f})
      .SetSize({ActionSide, ActionSide})
      .SetPosition({-Margin - 8.0f, y});
  Engine::Image& picture = UiBuild::Icon(button.GetTransform(), icon);
  picture.Rect().SetAnchor({0.5f, 1.0f}).SetSize({58.0f, 58.0f}).SetPosition({0.0f, -14.0f});
  picture.raycastTarget = false;
  Engine::Label& label = UiBuild::Text(button.GetTransform(), text, 26.0f, HudText, true);
  label.Rect().SetAnchors({0, 0}, {1, 0}).SetSize({0.0f, 34.0f});
  // With its pivot on the bottom edge the label covers 10 to 44 units up from there, whatever the
  // button's height.
  label.Rect().pivot = {0.5f, 0.0f};
  label.Rect().SetPosition({0.0f, 10.0f});
  label.raycastTarget = false;
  return button;
}

// A second long, so a looping state keeps playing.
Engine::AnimationCurve Steady(float value) { return Engine::AnimationCurve{{0.0f, value}, {1.0f, value}}; }

// The panel's colour for each state of the wave cycle: calm between waves, a red throb through
// the warning, steady red while the wave lasts.
void AddWaveClips(Engine::Animator& animator, Engine::Image& panel) {
  // Each clip writes all four channels, so no state keeps a shade of the one before it. The setter
  // holds the panel's address, so the panel must live as long as the animator plays.
  const auto paint = [&animator, &panel](const char* name, bool loop, Engine::AnimationCurve r,
                                         Engine::AnimationCurve g, Engine::AnimationCurve b, Engine::AnimationCurve a) {
    Engine::AnimationClip clip(name, loop);
    clip.AddColor(std::move(r), std::move(g), std::move(b), std::move(a),
                  [image = &panel](const glm::vec4& c) { image->color = c; });
    animator.AddClip(std::move(clip));
  };
  paint("Idle", false, Steady(HudBack.r), Steady(HudBack.g), Steady(HudBack.b), Steady(HudBack.a));
  // The last key repeats the first value, so the looping warning starts over without a jump. Red
  // swings from 0.3 to 0.85 and back, while green and blue barely move and alpha stays at 0.92.
  const auto throb = [](float low, float high) {
    return Engine::AnimationCurve{{0.0f, low}, {0.4f, high}, {0.8f, low}};
  };
  paint("Warning", true, throb(0.3f, 0.85f), throb(0.05f, 0.1f), throb(0.05f, 0.06f), Steady(0.92f));
  paint("Attack", true, Steady(AlarmRed.r), Steady(AlarmRed.g), Steady(AlarmRed.b), Steady(AlarmRed.a));
  // Each trigger has the name of the state it plays, and the clips above must be added under those
  // same names.
  for (const char* state : {"Idle", "Warning", "Attack"}) animator.PlayOnTrigger(state, state);
}

// The time to the next wave, left of the corner buttons: the clock over a slider that empties
// as the wave nears.
Gameplay::WaveProgressBar& AddWaveTimer(Engine::Transform& parent) {
  RectTransform& root = UiBuild::Node(parent, "WaveTimer");
  // The timer is 232 - 72 - 8 = 152 wide and starts 96 in from the right, so its far edge is at
  // 248, as far from its side of the screen as the camp block's: 16 + 232.
  root.SetAnchor({1.0f, 1.0f})
      .SetSize({BlockWidth - CornerSide - 8.0f, CornerSide})
      .SetPosition({-Margin - CornerSide - 8.0f, -Margin});
  // The bar and the animator live on the root, not on the body, so they stay active if the body is
  // switched off.
  auto* bar = root.GetGameObject().AddComponent<Gameplay::WaveProgressBar>();
  Engine::Image& panel = UiBuild::Panel(root.GetTransform(), "Body", HudBack, 16.0f);
  panel.Rect().Stretch();
  panel.raycastTarget = false;
  // Groups the caption and the clock, so that one switch hides both and the WAVE! label can take
  // their place.
  RectTransform& countdown = UiBuild::Node(panel.GetTransform(), "Countdown");
  countdown.Stretch();
  Engine::Label& caption =
      UiBuild::Text(countdown.GetTransform(), "NEXT WAVE", 17.0f, {0.85f, 0.85f, 0.9f, 1.0f}, true);
  caption.Rect().SetAnchors({0, 1}, {1, 1}).SetSize({0.0f, 22.0f});
  caption.Rect().pivot = {0.5f, 1.0f};
  caption.Rect().SetPosition({0.0f, -4.0f});
  caption.raycastTarget = false;
  Engine::Label& clock = UiBuild::Text(countdown.GetTransform(), "", 30.0f, HudText, true);
  clock.Rect().Stretch().SetPosition({0.0f, -4.0f});
  clock.raycastTarget = false;
  Engine::Label& wave = UiBuild::Text(panel.GetTransform(), "WAVE!", 30.0f, AlarmEdge, true);
  wave.Rect().Stretch().SetPosition({0.0f, -4.0f});
  wave.raycastTarget = false;
  RectTransform& track = UiBuild::Node(panel.GetTransform(), "Progress");
  track.SetAnchors({0, 0}, {1, 0}).SetSize({-20.0f, 8.0f});
  track.pivot = {0.5f, 0.0f};
  track.SetPosition({0.0f, 7.0f});
  Engine::Slider& slider = AddHealthSlider(track.GetTransform(), AlarmEdge, 4.0f);
  auto* animator = root.GetGameObject().AddComponent<Engine::Animator>();
  AddWaveClips(*animator, panel);
  bar->body = &panel.GetGameObject();
  bar->sliderBar = &slider;
  bar->timeText = &clock;
  bar->countdown = &countdown.GetGameObject();
  bar->waveLabel = &wave.GetGameObject();
  bar->animator = animator;
  return *bar;
}

// A square button in the top right corner, rows counted down from the top.
Engine::Button& AddCornerButton(Engine::Transform& parent, const char* name, int row) {
  Engine::Button& button = UiBuild::RoundButton(parent, name, ButtonFace, ButtonEdge, 20.0f);
  // Row 0 sits at the margin; row 1 is 72 + 8 further down, at -16 - 80 = -96.
  RectTransform::Of(button.GetGameObject())
      .SetAnchor({1.0f, 1.0f})
      .SetSize({CornerSide, CornerSide})
      .SetPosition({-Margin, -Margin - float(row) * (CornerSide + 8.0f)});
  return button;
}

void BuildGameInfo(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::GameInfoScreen>();
  screen->healthSliderBar = &AddCampBar(root.GetTransform());
  AddBalances(root.GetTransform(), *screen);
  // Raised off the bottom edge, where a thumb rests and the system's gesture bar lives.
  const float grabY = 40.0f;
  screen->pickUpButton = &AddActionButton(root.GetTransform(), "Grab", "ore", "GRAB", grabY);
  // 40 + 120 + 16 = 176: the drop button stands above the grab button with a gap of 16.
  screen->dropButton = &AddActionButton(root.GetTransform(), "Drop", "back", "DROP", grabY + ActionSide + 16.0f);
  Engine::Button& pause = AddCornerButton(root.GetTransform(), "Pause", 0);
  Engine::Image& bars = UiBuild::Icon(pause.GetTransform(), "pause");
  bars.Rect().Stretch(14.0f);
  bars.raycastTarget = false;
  screen->pauseButton = &pause;
  Engine::Button& help = AddCornerButton(root.GetTransform(), "Help", 1);
  Engine::Label& mark = UiBuild::Text(help.GetTransform(), "?", 44.0f, HudText, true);
  mark.Rect().Stretch();
  mark.raycastTarget = false;
  screen->howToButton = &help;
  Gameplay::WaveProgressBar& timer = AddWaveTimer(root.GetTransform());
  // The timer is a component of its own on a child object, so it is listed for injection along
  // with the screen.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen).Add(&timer);
}

void BuildCarrySizeInfo(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::CarrySizeInfoScreen>();
  // The pin moves the container; the container's body is what it hides behind the camera, so
  // the screen's own showing of the container is left alone.
  RectTransform& container = UiBuild::Node(root.GetTransform(), "Container");
  // Anchored to the screen's bottom left corner with the pivot at the bottom middle, so a position
  // counted from that corner is where the tag's foot stands, and the tag rises above it.
  container.anchorMin = container.anchorMax = {0.0f, 0.0f};
  container.pivot = {0.5f, 0.0f};
  container.sizeDelta = {112.0f, 52.0f};
  Engine::Image& body = UiBuild::Panel(container.GetTransform(), "Body", HudBack, 14.0f);
  body.Rect().Stretch();
  body.raycastTarget = false;
  Engine::Image& ore = UiBuild::Icon(body.GetTransform(), "ore");
  ore.Rect().SetAnchor({0.0f, 0.5f}).SetSize({30.0f, 30.0f}).SetPosition({8.0f, 4.0f});
  ore.raycastTarget = false;
  Engine::Label& count = UiBuild::Text(body.GetTransform(), "{0}/{1}", 28.0f, HudText, true);
  // With a centred pivot the count starts 20 + 18 = 38 from the left, just where the 30 wide icon
  // placed at 8 ends.
  count.Rect().SetAnchors({0, 0}, {1, 1}).SetSize({-40.0f, -12.0f}).SetPosition({18.0f, 5.0f});
  count.raycastTarget = false;

  RectTransform& progress = UiBuild::Node(body.GetTransform(), "Progress");
  progress.SetAnchors({0, 0}, {1, 0}).SetSize({-16.0f, 9.0f});
  progress.pivot = {0.5f, 0.0f};
  progress.SetPosition({0.0f, 5.0f});
  Engine::Slider& slider = AddHealthSlider(progress.GetTransform(), Amber, 4.0f);

  Engine::Image& full = UiBuild::Panel(body.GetTransform(), "Full", Amber, 9.0f);
  full.Rect().SetAnchor({0.5f, 0.0f}).SetSize({72.0f, 24.0f}).SetPosition({0.0f, -14.0f});
  full.raycastTarget = false;
  Engine::Label& fullText = UiBuild::Text(full.GetTransform(), "FULL", 20.0f, {0.2f, 0.1f, 0.02f, 1.0f}, true);
  fullText.Rect().Stretch();
  fullText.raycastTarget = false;

  auto* pin = root.AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &container;
  pin->guiElement = &body.GetGameObject();
  screen->slider = &slider;
  screen->grabbedCountText = &count;
  screen->fullGroup = &full.GetGameObject();
  screen->progressGroup = &progress.GetGameObject();
  screen->container = &container.GetGameObject();
  screen->worldTargetPin = pin;
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// One full-screen image whose quad becomes four bands fading inwards from the edges, in the
// image's colour, so the flash tints the rim and leaves the middle of the view clear.
void EdgeBands(Engine::Image& image) {
  // The handler works on the mesh it is given, so the colour the quad has at that moment, alpha
  // included, passes into the bands.
  image.OnModifyMesh.Subscribe([](Engine::UiMesh& mesh) {
    if (mesh.Quads.empty()) return;
    // A copy, because Clear below empties the list; b refers into this copy and so stays valid
    // too.
    const Engine::UiQuad whole = mesh.Quads.front();
    const Color c = whole.Tints[0];
    // The same red, green and blue with no alpha: fading to it keeps the hue, where fading to a
    // transparent black could darken the band.
    const Color clear{c.r, c.g, c.b, 0.0f};
    const Engine::Rect& b = whole.Bounds;
    // A fifth of the shorter side keeps the bands equally thick all round: 1280 by 720 gives 144.
    const float band = 0.2f * std::min(b.Width, b.Height);
    mesh.Clear();
    // Tints run bottom left, bottom right, top right, top left: the bottom band colours the first
    // two, the left band the first and the last. Neighbouring bands overlap in the corners, which
    // therefore come out stronger.
    const auto add = [&mesh](const Engine::Rect& r, std::array<Color, 4> tints) {
      mesh.Add(Engine::UiQuadKind::Shape, r, Color{0.0f}).Tints = tints;
    };
    add({b.X, b.Y, b.Width, band}, {c, c, clear, clear});                   // bottom
    add({b.X, b.Y + b.Height - band, b.Width, band}, {clear, clear, c, c}); // top
    add({b.X, b.Y, band, b.Height}, {c, clear, clear, c});                  // left
    add({b.X + b.Width - band, b.Y, band, b.Height}, {clear, c, c, clear}); // right
  });
}

void BuildDamageVignette(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::DamageVignetteScreen>();
  Engine::Image& vignette = UiBuild::Panel(root.GetTransform(), "Vignette", VignetteRed);
  vignette.Rect().Stretch();
  vignette.raycastTarget = false;
  // The bands take their colour from this image, so the screen can tint all four by changing one
  // colour.
  EdgeBands(vignette);
  screen->vignette = &vignette;
  screen->duration = 0.6f;
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// A pinned sign: its root is what the screen shows and hides, its body what the pin hides
// while the target is behind the camera.
Kiv::UI::WorldTargetPin& AddSign(Engine::Transform& parent, const char* name, glm::vec2 size, glm::vec2 pivot,
                                 Engine::Image*& body) {
  RectTransform& rect = UiBuild::Node(parent, name);
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = pivot;
  rect.sizeDelta = size;
  auto* pin = rect.GetGameObject().AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  // Half the shorter side as the corner radius rounds the ends fully: 30 for a 190 by 60 sign, and
  // 8 for a 16 by 16 dot, which becomes a circle.
  body = &UiBuild::Panel(rect.GetTransform(), "Body", AlarmRed, std::min(size.x, size.y) * 0.5f);
  body->Rect().Stretch();
  body->outlineWidth = 3.0f;
  body->outlineColor = AlarmEdge;
  body->raycastTarget = false;
  pin->guiElement = &body->GetGameObject();
  return *pin;
}

void BuildWaveWarning(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::WaveWarningScreen>();
  // AddSign points this at the body of the sign it has just made, so each sign must be dressed
  // before the next call replaces the pointer.
  Engine::Image* body = nullptr;
  // The dots first, so the signs draw over them.
  for (auto& dot : screen->trail) {
    dot = &AddSign(root.GetTransform(), "TrailDot", {16.0f, 16.0f}, {0.5f, 0.5f}, body);
    body->outlineWidth = 2.0f;
  }
  // The pivot at the bottom middle stands this sign on its point, and the offset lifts that point
  // by 0.9 along y; the orbiting sign below is centred on its point instead.
  Kiv::UI::WorldTargetPin& zone = AddSign(root.GetTransform(), "DefendSign", {190.0f, 60.0f}, {0.5f, 0.0f}, body);
  zone.offset = {0.0f, 0.9f, 0.0f};
  Engine::Image& shield = UiBuild::Icon(body->GetTransform(), "shield");
  shield.Rect().SetAnchor({0.0f, 0.5f}).SetSize({38.0f, 38.0f}).SetPosition({12.0f, 0.0f});
  shield.raycastTarget = false;
  Engine::Label& text = UiBuild::Text(body->GetTransform(), "DEFEND!", 28.0f, HudText, true);
  text.Rect().Stretch().SetPosition({20.0f, 0.0f});
  text.raycastTarget = false;
  screen->defendWarningSign = &zone;

  Kiv::UI::WorldTargetPin& orbit = AddSign(root.GetTransform(), "OrbitingSign", {64.0f, 64.0f}, {0.5f, 0.5f}, body);
  Engine::Image& mark = UiBuild::Icon(body->GetTransform(), "shield");
  mark.Rect().Stretch(12.0f);
  mark.raycastTarget = false;
  screen->orbitingWarningSign = &orbit;
  screen->banner = &BuildWaveAlert(root.GetTransform());
  screen->warningSfx = &WaveWarningSound();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// Each mark an X over a dark copy of itself, so it reads on sky and sand alike.
void BuildHitMarkers(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::HitMarkerScreen>();
  for (auto& marker : screen->markers) {
    RectTransform& rect = UiBuild::Node(root.GetTransform(), "HitMark");
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.sizeDelta = {48.0f, 48.0f};
    auto* pin = rect.GetGameObject().AddComponent<Kiv::UI::WorldTargetPin>();
    pin->layoutRect = &rect;
    RectTransform& body = UiBuild::Node(rect.GetTransform(), "Body");
    body.Stretch();
    // The dark copy comes first, 2 to the right and 2 down, so the light one draws over it.
    for (const auto& [color, shift] : {std::pair{Color{0.0f, 0.0f, 0.0f, 0.6f}, glm::vec2{2.0f, -2.0f}},
                                       std::pair{Color{1.0f, 0.95f, 0.85f, 1.0f}, glm::vec2{0.0f}}}) {
      Engine::Label& x = UiBuild::Text(body.GetTransform(), "X", 40.0f, color, true);
      x.Rect().Stretch().SetPosition(shift);
      x.raycastTarget = false;
    }
    pin->guiElement = &body.GetGameObject();
    marker = pin;
  }
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

} // namespace

// The name is the key of the search: two getters given the same name would both return whichever
// template was registered first.
const Engine::Template& GameInfo() { return FindOrRegister("GameInfoScreen", BuildGameInfo); }
const Engine::Template& CarrySizeInfo() { return FindOrRegister("CarrySizeInfoScreen", BuildCarrySizeInfo); }
const Engine::Template& DamageVignette() { return FindOrRegister("DamageVignetteScreen", BuildDamageVignette); }
const Engine::Template& HitMarkers() { return FindOrRegister("HitMarkerScreen", BuildHitMarkers); }
const Engine::Template& WaveWarning() { return FindOrRegister("WaveWarningScreen", BuildWaveWarning); }

} // namespace Content::HudScreens
