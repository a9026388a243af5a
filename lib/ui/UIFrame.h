#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeKey.h"
#include "lib/ui/UIFrameError.h"
#include "lib/ui/UIScreen.h"
#include "lib/ui/UIScreenConfigData.h"
#include "lib/ui/UISettingsData.h"

#include <string_view>
#include <unordered_map>

namespace Engine {
class Camera;
}

namespace Kiv::UiFramework {

// The screens of one scene, addressed by class, under one canvas. Screens are made from
// their templates at initialisation or on first use and always draw in the settings' order.
class UIFrame {
public:
  static constexpr std::string_view CanvasRootName = "[UIFrame]";

  // Relay every screen's open and close.
  Engine::Event<UIScreen<>&> OnOpened;
  Engine::Event<UIScreen<>&> OnClosed;

  UIFrame() = default;
  ~UIFrame();
  UIFrame(const UIFrame&) = delete;
  UIFrame& operator=(const UIFrame&) = delete;

  // The settings must outlive the frame. With a camera the canvas renders in camera space
  // at the settings' plane distance; without one it keeps the template's render mode.
  void Initialize(const UISettingsData& settingsData, Engine::Camera* camera = nullptr);

  template <class T> T& Open() { return As<T>(Open(Engine::TypeKeyOf<T>())); }
  UIScreen<>& Open(Engine::TypeKey type);
  // TScreen derives from UIScreen<TParameters>.
  template <class TScreen, class TParameters> TScreen& Open(TParameters parameters) {
    TScreen& screen = As<TScreen>(GetOrCreateScreen(Engine::TypeKeyOf<TScreen>()));
    static_cast<UIScreen<TParameters>&>(screen).Open(std::move(parameters));
    return screen;
  }
  template <class T> T& Get() { return As<T>(GetCreated(Engine::TypeKeyOf<T>())); }
  template <class T> void Close() { Close(Engine::TypeKeyOf<T>()); }
  void Close(Engine::TypeKey type);

  bool IsCreated(Engine::TypeKey type) const;
  Engine::GameObject* CanvasRoot() const { return _canvasRoot.Get(); }

private:
  struct CreatedScreen {
    Engine::Handle<UIScreen<>> Screen;
    Engine::EventToken OpenToken = 0;
    Engine::EventToken CloseToken = 0;
  };

  template <class T> static T& As(UIScreen<>& screen) {
    if (auto* typed = dynamic_cast<T*>(&screen)) return *typed;
    throw UIFrameError("UIScreen " + screen.ScreenName() + " is not a " + std::string(Engine::TypeKeyOf<T>().Name));
  }
  UIScreen<>* FindCreated(Engine::TypeKey type) const;
  UIScreen<>& GetCreated(Engine::TypeKey type) const;
  UIScreen<>& GetOrCreateScreen(Engine::TypeKey type);
  UIScreen<>& CreateScreen(const UIScreenConfigData& config);
  void RestoreDrawOrder();
  void HandleClosed(UIScreen<>& screen);
  void Forget(Engine::TypeKey type);

  std::unordered_map<Engine::TypeKey, CreatedScreen, Engine::TypeKeyHash> _createdScreens;
  std::unordered_map<Engine::TypeKey, UIScreenConfigData, Engine::TypeKeyHash> _registeredScreens;
  Engine::Handle<Engine::GameObject> _canvasRoot;
  const UISettingsData* _settingsData = nullptr;
};

} // namespace Kiv::UiFramework
