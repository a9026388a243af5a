/*
 * Builds the templates of two run screens from RunDialog's parts. Each public function looks its
 * template up by name and registers the matching builder if there is none yet. A builder puts the
 * screen component on the root, makes the panel, adds rows in the order they are to stack, and
 * stores pointers to the buttons and rows that the component works with.
 */
#include "content/run/PauseScreens.h"

#include "content/home/HomeStyle.h"
#include "content/run/RunDialog.h"
#include "content/upgrades/UpgradeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/AutoInjector.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"

namespace Content::RunScreens {
namespace {
using namespace Content;

constexpr Engine::Color Quit{0.78f, 0.27f, 0.27f, 1.0f};
constexpr Engine::Color QuitEdge{0.5f, 0.15f, 0.15f, 1.0f};
// Each rule adds 102 units to the card's height: these 84 plus the column's spacing of 18. The
// height is fixed, so a longer text wraps inside it without pushing the next row down.
constexpr float RuleHeight = 84.0f;

void BuildPauseMenu(Engine::GameObject& root) {
  auto* screen = root.AddComponent<Gameplay::UI::PauseMenuScreen>();
  Engine::Transform& panel = RunDialog::Panel(root, 560);
  RunDialog::Row(panel, "PAUSED", 56, HomeStyle::Title, 76, true);
  RunDialog::Row(panel, "The cave waits for you.", 28, HomeStyle::TextDim, 44);
  screen->resumeButton =
      &RunDialog::WideButton(panel, "ResumeButton", "play", "RESUME", HomeStyle::Accent, HomeStyle::AccentEdge);
  screen->helpButton = &RunDialog::WideButton(panel, "HelpButton", "star", "HOW TO PLAY", UpgradeStyle::ButtonFace,
                                              UpgradeStyle::ButtonEdge);
  screen->quitButton = &RunDialog::WideButton(panel, "QuitButton", "back", "QUIT RUN", Quit, QuitEdge);
}

// Returns the row's object and not its label, because BuildHowToPlay hands two of these rows to
// the screen as whole objects.
Engine::GameObject& Rule(Engine::Transform& panel, const char* text) {
  Engine::Label& rule = RunDialog::Row(panel, text, 28, HomeStyle::Text, RuleHeight);
  rule.alignment = Engine::TextAnchor::MiddleLeft;
  return rule.GetGameObject();
}

void BuildHowToPlay(Engine::GameObject& root) {
  auto* screen = root.AddComponent<Gameplay::HowToPlayScreen>();
  // The injector sits on the screen's own root, so each copy made from the template brings its
  // own. The pause menu's builder adds none.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
  Engine::Transform& panel = RunDialog::Panel(root, 720);
  RunDialog::Row(panel, "HOW TO PLAY", 50, HomeStyle::Title, 70, true);
  Rule(panel, "<sprite name=drill>  Drag anywhere to fly. Fly into rock to drill through it.");
  // Both grab texts are built, one under the other, and the screen gets a pointer to each row. The
  // other rules are fixed text that it holds no pointer to.
  screen->autoGrabDescription =
      &Rule(panel, "<sprite name=ore>  Fly close to loose ore: it hangs on a rope behind you.");
  screen->manualGrabDescription =
      &Rule(panel, "<sprite name=ore>  Stop by loose ore and grab it: it hangs on a rope behind you.");
  Rule(panel, "<sprite name=coin>  Fly onto the glowing pad at the camp to deliver your load.");
  Rule(panel, "<sprite name=bolt>  Spend ore at the shop and the armoury on upgrades for your rig and the camp.");
  Rule(panel, "<sprite name=shield>  When enemies come, stand on the orange pad: drag to aim, hold to fire.");
  screen->closeButton =
      &RunDialog::WideButton(panel, "CloseButton", "check", "GOT IT", HomeStyle::Accent, HomeStyle::AccentEdge);
}

// The name is the only key: if it is already registered, build is ignored and the existing
// template is returned. A new screen therefore needs a name that no other template uses.
const Engine::Template& FindOrRegister(const char* name, void (*build)(Engine::GameObject&)) {
  if (const Engine::Template* t = Engine::Templates::Find(name)) return *t;
  return Engine::Templates::Register(name, build);
}
} // namespace

const Engine::Template& PauseMenu() { return FindOrRegister("PauseMenuScreen", BuildPauseMenu); }
const Engine::Template& HowToPlay() { return FindOrRegister("HowToPlayScreen", BuildHowToPlay); }

} // namespace Content::RunScreens
