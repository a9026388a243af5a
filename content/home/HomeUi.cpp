/*
 * Starts the home scene's UI and connects its screens to the rest of the game. BuildHomeUi creates
 * the root object and has its dependencies injected; OnReady then prepares icons and stored
 * settings, hands the canvas and screen templates to the frame and opens the home screen. From
 * there Play leads to the gameplay scene and the settings button opens a second screen. The click
 * sound is installed last and removed when the root is destroyed.
 */
#include "content/home/HomeUi.h"

#include "content/home/HomeBackdrop.h"
#include "content/home/HomeScreen.h"
#include "content/home/HomeStyle.h"
#include "content/home/HomeUiRoot.h"
#include "content/home/SettingsScreen.h"
#include "content/icons/GameIcons.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSounds.h"
#include "frame/AutoInjector.h"
#include "gameplay/run/GameInfo.h"
#include "home/ChapterRun.h"

namespace Content {
namespace {

// Looks the template up first, so coming back to the home scene does not register it twice.
const Engine::Template& CanvasTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("HomeCanvas")) return *t;
  return Engine::Templates::Register("HomeCanvas", [](Engine::GameObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Every screen shape fits a square around the middle: wide screens get more width,
    // tall ones more height, and nothing is cut off.
    canvas->referenceResolution = {HomeStyle::ReferenceSide, HomeStyle::ReferenceSide};
    canvas->screenMatchMode = Engine::ScreenMatchMode::Expand;
    Engine::RectTransform::Of(root);
    BuildHomeBackdrop(root.GetTransform());
  });
}

} // namespace

void HomeUiRoot::OnReady() {
  // The icons have to exist before the frame builds screens that ask for them by name.
  GameIcons::Ensure();
  Home::SettingsScreen::ApplyStoredSettings();
  _settings.CanvasRoot = &CanvasTemplate();
  _settings.screens = {
      Kiv::UiFramework::UIScreenConfigData::For<Home::HomeScreen>(Home::HomeScreen::ScreenTemplate()),
      Kiv::UiFramework::UIScreenConfigData::For<Home::SettingsScreen>(Home::SettingsScreen::ScreenTemplate(), true),
  };
  _frame->Initialize(_settings);
  Home::HomeScreen& home = _frame->Open<Home::HomeScreen>();
  home.OnPlay.Subscribe([this] {
    // The chapter index is read at the click, not at subscription, so a change made in between
    // counts. The run is prepared before the scene load that will use it.
    Home::PrepareChapterRun(*_gameInfo, *_chapterConfigData, _gameInfo->chapterIndex);
    Engine::SceneManager::LoadScene("GameplayScene");
  });
  home.OnSettings.Subscribe([this] { _frame->Open<Home::SettingsScreen>(); });
  InstallClickSound();
}

void HomeUiRoot::InstallClickSound() {
  // Without the clip no hook is set and the buttons stay silent. A missing "Ui" group only leaves
  // the source on its default output.
  if (!Engine::AudioClips::Has("ui_click")) return;
  auto* source = GetGameObject().AddComponent<Engine::AudioSource>();
  source->SetClip(Engine::AudioClips::Get("ui_click"));
  if (Engine::AudioGroup* group = Engine::AudioMixer::FindGroup("Ui")) source->SetOutputGroup(group);
  // A handle: the hook outlives this scene's objects until the next scene sets its own.
  Engine::UiSounds::SetClick([handle = Engine::Handle<Engine::AudioSource>(source)] {
    if (Engine::AudioSource* s = handle.Get()) s->Play();
  });
}

// Replaces the hook with an empty function.
void HomeUiRoot::OnDestroy() { Engine::UiSounds::SetClick({}); }

void BuildHomeUi() {
  // Created inactive, so that the injector knows the root before anything starts. OnReady uses the
  // injected members without a null check, which makes activation the last step.
  Engine::GameObject* go = Engine::GameObject::Create("HomeUi", nullptr, false);
  auto* root = go->AddComponent<HomeUiRoot>();
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(root);
  go->SetActive(true);
}

} // namespace Content
