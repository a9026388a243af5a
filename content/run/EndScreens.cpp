/*
 * Builds two end-of-run panels out of rows of text, a wide button and, for a loss, a progress bar.
 * Each public getter looks its template up by name and registers a builder the first time. The
 * builder adds the screen component, hands it to the injector, lays the panel out row by row and
 * stores pointers to the parts in the screen. Where the result decides a text, the row holds only
 * a format or a blank.
 */
#include "content/run/EndScreens.h"

#include "content/config/ConfigAssets.h"
#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "content/run/RunDialog.h"
#include "content/templates/TemplateSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoInjector.h"
#include "gameplay/hud/GameCompleteScreen.h"
#include "gameplay/hud/GameOverScreen.h"
#include "lib/audio/AudioData.h"
#include "lib/currency/CurrencyConfigData.h"

namespace Content::RunScreens {
namespace {
using Engine::RectTransform;

constexpr float PanelWidth = 640.0f;
constexpr Engine::Color Fallen{1.0f, 0.45f, 0.38f, 1.0f};
// Filled with ore and 25, this gives the sprite tag for ore followed by the number 25.
constexpr const char* RewardFormat = "<sprite name={0}> {1}";

// Both statics are made on the first call and last as long as the program, so MakeSound runs once
// and the address a screen keeps stays valid however often the screen is built.
Kiv::Audio::AudioData& WinSound() {
  static Kiv::Audio::AudioData data("GameComplete");
  static Kiv::Audio::AudioData& made = MakeSound(data, "run_won", 0.9f, 1.0f, 1.0f);
  return made;
}

Kiv::Audio::AudioData& OverSound() {
  static Kiv::Audio::AudioData data("GameOver");
  static Kiv::Audio::AudioData& made = MakeSound(data, "run_lost", 0.9f, 1.0f, 1.0f);
  return made;
}

const Gameplay::Data::CurrencyConfigData& Currencies() {
  return ConfigAssets().Get<Gameplay::Data::CurrencyConfigData>("currencies");
}

// The caption and the line of rewards, which the screen fills in as it opens.
Engine::Label& Rewards(Engine::Transform& panel, const char* caption) {
  RunDialog::Row(panel, caption, 26, HomeStyle::TextDim, 34, true);
  return RunDialog::Row(panel, RewardFormat, 44, HomeStyle::Text, 60, true);
}

// A track with a fill spanning the objective's share of it.
RectTransform& ProgressBar(Engine::Transform& panel) {
  Engine::Image& track = UiBuild::Panel(panel, "ProgressTrack", HomeStyle::Track, 12);
  track.GetGameObject().AddComponent<Engine::LayoutElement>()->preferredHeight = 24;
  track.raycastTarget = false;
  Engine::Image& fill = UiBuild::Panel(track.GetTransform(), "ProgressFill", HomeStyle::Accent, 12);
  // Both x anchors start at 0 with no extra size, so the fill is empty but as tall as the track.
  // Moving the right anchor to 0.4 would make it cover 40 percent, whatever the track's width.
  fill.Rect().SetAnchors({0, 0}, {0, 1}).SetSize({0, 0});
  fill.raycastTarget = false;
  // The fill's rectangle is returned, not the track's, since it is the part that has to change
  // with progress.
  return fill.Rect();
}

void BuildGameComplete(Engine::GameObject& root) {
  auto* screen = root.AddComponent<Gameplay::GameCompleteScreen>();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
  Engine::Transform& panel = RunDialog::Panel(root, PanelWidth);
  RunDialog::Row(panel, "CHAPTER COMPLETE", 54, HomeStyle::Title, 76, true);
  RunDialog::Row(panel, "Objective complete", 30, HomeStyle::Accent, 44);
  screen->rewardText = &Rewards(panel, "REWARDS");
  screen->noRewardText = "No rewards this time";
  screen->continueButton =
      &RunDialog::WideButton(panel, "ContinueButton", "play", "CONTINUE", HomeStyle::Accent, HomeStyle::AccentEdge);
  screen->currencyConfigData = &Currencies();
  screen->openAudioData = &WinSound();
}

void BuildGameOver(Engine::GameObject& root) {
  auto* screen = root.AddComponent<Gameplay::GameOverScreen>();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
  Engine::Transform& panel = RunDialog::Panel(root, PanelWidth);
  // Blank until the outcome is known: a fallen camp and an abandoned run have their own titles
  // below.
  screen->resultText = &RunDialog::Row(panel, "", 54, Fallen, 76, true);
  screen->loseTitle = "CAMP FALLEN";
  screen->gaveUpTitle = "RUN ABANDONED";
  screen->progressText = &RunDialog::Row(panel, "Objective {0}%", 30, HomeStyle::Text, 44);
  screen->progressFill = &ProgressBar(panel);
  screen->rewardText = &Rewards(panel, "REWARDS EARNED");
  screen->noRewardText = "No rewards this time";
  screen->continueButton =
      &RunDialog::WideButton(panel, "ContinueButton", "play", "CONTINUE", HomeStyle::Accent, HomeStyle::AccentEdge);
  screen->currencyConfigData = &Currencies();
  screen->openAudioData = &OverSound();
}

// Registers a template at most once per name, so repeated calls share one. A plain function
// pointer is enough, as the builders capture nothing.
const Engine::Template& FindOrRegister(const char* name, void (*build)(Engine::GameObject&)) {
  if (const Engine::Template* t = Engine::Templates::Find(name)) return *t;
  return Engine::Templates::Register(name, build);
}
} // namespace

const Engine::Template& GameComplete() { return FindOrRegister("GameCompleteScreen", BuildGameComplete); }
const Engine::Template& GameOver() { return FindOrRegister("GameOverScreen", BuildGameOver); }

} // namespace Content::RunScreens
