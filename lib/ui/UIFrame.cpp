/*
 * Creates screens from templates under a cloned canvas and opens, closes and destroys them by
 * type. Initialize must come first: it clones the canvas, registers the configs and creates the
 * screens not marked CreateOnOpen. Open makes a missing screen on demand, while Close needs a
 * created one. The screens' open and close events are passed on through OnOpened and OnClosed, and
 * HandleClosed also removes screens marked DestroyOnClose.
 */
#include "lib/ui/UIFrame.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace Kiv::UiFramework {
namespace {

// The engine has no sibling index: re-parenting appends at the end of the children.
void MoveToEnd(Engine::Transform& child, Engine::Transform& parent) {
  // Detaching first makes the second call a real parent change, which appends the child last.
  child.SetParent(nullptr, false);
  child.SetParent(&parent, false);
}

} // namespace

// The subscribed lambdas capture this, so screens that outlive the frame must not keep them.
UIFrame::~UIFrame() {
  for (auto& [type, created] : _createdScreens) {
    if (UIScreen<>* screen = created.Screen.Get()) {
      screen->OnOpenEvent.Unsubscribe(created.OpenToken);
      screen->OnCloseEvent.Unsubscribe(created.CloseToken);
    }
  }
}

void UIFrame::Initialize(const UISettingsData& settingsData, Engine::Camera* camera) {
  if (!settingsData.CanvasRoot) throw UIFrameError("A Canvas root needs to be provided in data");
  // Kept as a pointer and read again by RestoreDrawOrder, so the settings must outlive later
  // screen creation.
  _settingsData = &settingsData;
  Engine::GameObject* root = settingsData.CanvasRoot->Clone();
  root->SetName(std::string(CanvasRootName));
  _canvasRoot = root;
  auto* canvas = root->GetComponent<Engine::Canvas>();
  if (!canvas)
    throw UIFrameError(fmt::format("The canvas root template {0} has no Canvas", settingsData.CanvasRoot->Name()));
  if (camera) {
    canvas->renderMode = Engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = settingsData.PlaneDistance;
  }
  for (const UIScreenConfigData& config : settingsData.Screens()) {
    if (!config.UIScreen || !config.ScreenType)
      throw UIFrameError("A UIScreen template and its screen class need to be provided in data");
    if (!_registeredScreens.emplace(config.ScreenType, config).second)
      throw UIFrameError(fmt::format("UIScreen {0} is listed more than once", config.ScreenType.Name));
    if (!config.CreateOnOpen) CreateScreen(config);
  }
}

// Null both for a type not created and for a screen destroyed since, so GetOrCreateScreen replaces
// the latter.
UIScreen<>* UIFrame::FindCreated(Engine::TypeKey type) const {
  auto it = _createdScreens.find(type);
  return it == _createdScreens.end() ? nullptr : it->second.Screen.Get();
}

UIScreen<>& UIFrame::GetCreated(Engine::TypeKey type) const {
  if (UIScreen<>* screen = FindCreated(type)) return *screen;
  throw UIFrameError(fmt::format("UIScreen {0} is not created", type.Name));
}

bool UIFrame::IsCreated(Engine::TypeKey type) const { return FindCreated(type) != nullptr; }

UIScreen<>& UIFrame::GetOrCreateScreen(Engine::TypeKey type) {
  if (UIScreen<>* screen = FindCreated(type)) return *screen;
  auto it = _registeredScreens.find(type);
  if (it == _registeredScreens.end()) throw UIFrameError(fmt::format("UIScreen {0} is not registered", type.Name));
  return CreateScreen(it->second);
}

UIScreen<>& UIFrame::CreateScreen(const UIScreenConfigData& config) {
  Engine::GameObject* root = _canvasRoot.Get();
  if (!root) throw UIFrameError("A Canvas root needs to be provided in data");
  Engine::GameObject* clone = config.UIScreen->Clone(&root->GetTransform());
  auto* screen = clone->GetComponent<UIScreen<>>();
  if (!screen) {
    Engine::GameObject::Destroy(clone);
    throw UIFrameError(
        fmt::format("UIScreen {0} template {1} has no UIScreen", config.ScreenType.Name, config.UIScreen->Name()));
  }
  // HandleClosed finds the config by this type, so it is set before the close event is connected.
  screen->_screenType = config.ScreenType;
  CreatedScreen created{screen};
  created.OpenToken = screen->OnOpenEvent.Subscribe([this](UIScreen<>& s) { OnOpened.Raise(s); });
  created.CloseToken = screen->OnCloseEvent.Subscribe([this](UIScreen<>& s) { HandleClosed(s); });
  clone->SetActive(false);
  // Drops a leftover entry for this type before the new one takes its place.
  Forget(config.ScreenType);
  _createdScreens[config.ScreenType] = std::move(created);
  // The new clone was attached last. With A and C present, adding B gives A, C, B; re-appending in
  // config order gives A, B, C.
  RestoreDrawOrder();
  // Called last, so the hook runs on a screen that is already registered, inactive and in its draw
  // position.
  screen->OnCreated();
  return *screen;
}

void UIFrame::RestoreDrawOrder() {
  Engine::Transform& canvas = _canvasRoot->GetTransform();
  for (const UIScreenConfigData& config : _settingsData->Screens())
    if (UIScreen<>* screen = FindCreated(config.ScreenType)) MoveToEnd(screen->GetTransform(), canvas);
}

void UIFrame::HandleClosed(UIScreen<>& screen) {
  auto it = _registeredScreens.find(screen._screenType);
  // The identity check keeps a closing screen from removing another one stored under the same
  // type.
  if (it != _registeredScreens.end() && it->second.DestroyOnClose && FindCreated(screen._screenType) == &screen) {
    // Destruction is deferred, so without this a reopen in the same frame would return the dying
    // screen.
    Forget(screen._screenType);
    Engine::GameObject::Destroy(&screen.GetGameObject());
  }
  OnClosed.Raise(screen);
}

void UIFrame::Forget(Engine::TypeKey type) {
  auto it = _createdScreens.find(type);
  if (it == _createdScreens.end()) return;
  if (UIScreen<>* screen = it->second.Screen.Get()) {
    screen->OnOpenEvent.Unsubscribe(it->second.OpenToken);
    screen->OnCloseEvent.Unsubscribe(it->second.CloseToken);
  }
  _createdScreens.erase(it);
}

UIScreen<>& UIFrame::Open(Engine::TypeKey type) {
  UIScreen<>& screen = GetOrCreateScreen(type);
  screen.Open();
  return screen;
}

void UIFrame::Close(Engine::TypeKey type) {
  UIScreen<>* screen = FindCreated(type);
  if (!screen) throw UIFrameError(fmt::format("UIScreen {0} is not registered", type.Name));
  screen->Close();
}

} // namespace Kiv::UiFramework
