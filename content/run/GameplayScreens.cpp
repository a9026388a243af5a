/*
 * Sets up a screen frame with one screen, the power-up selector, and ties game time to it. OnReady
 * runs once the frame has been injected: it fills the settings, initialises the frame with them
 * and only then listens for screens opening and closing. The two tokens let OnDestroy take the
 * listeners off again.
 */
#include "content/run/GameplayScreens.h"

#include "content/run/PowerUpUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoInjector.h"
#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "lib/ui/UIFrame.h"

namespace Content {
namespace {

const Engine::Template& CanvasTemplate() {
  if (const Engine::Template* t = Engine::Templates::Find("GameplayScreensCanvas")) return *t;
  return Engine::Templates::Register("GameplayScreensCanvas", [](Engine::GameObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->sortingOrder = 10; // over the HUD
    Engine::RectTransform::Of(root);
  });
}

// Knows the selector by its actual type, so screens of other types open and close without touching
// time.
bool Pauses(const Kiv::UiFramework::UIScreen<>& screen) {
  return dynamic_cast<const Gameplay::PowerUps::PowerUpSelectorScreen*>(&screen) != nullptr;
}

} // namespace

void GameplayScreens::OnReady() {
  _settings.CanvasRoot = &CanvasTemplate();
  _settings.screens = {PowerUpSelectorScreenConfig()};
  _frame->Initialize(_settings);
  _openedToken = _frame->OnOpened.Subscribe([](Kiv::UiFramework::UIScreen<>& s) {
    if (Pauses(s)) Engine::Time::SetTimeScale(0.0f);
  });
  _closedToken = _frame->OnClosed.Subscribe([](Kiv::UiFramework::UIScreen<>& s) {
    // Time returns to normal speed, 1, not to a scale that was set before the selector opened.
    if (Pauses(s)) Engine::Time::SetTimeScale(1.0f);
  });
}

void GameplayScreens::OnDestroy() {
  // The frame is null when the object goes before injection has reached it.
  if (!_frame) return;
  _frame->OnOpened.Unsubscribe(_openedToken);
  _frame->OnClosed.Unsubscribe(_closedToken);
}

void BuildGameplayScreens() {
  Engine::GameObject* go = Engine::GameObject::Create("GameplayScreens", nullptr, false);
  auto* screens = go->AddComponent<GameplayScreens>();
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(screens);
  go->SetActive(true);
}

} // namespace Content
