#pragma once
#include "engine/core/Component.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/UISettingsData.h"

namespace Content {

// Keeps the home scene's screen settings for the scene's lifetime and plays the UI click
// sound; the screen frame is the scene context's.
class HomeUiRoot : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HomeUiRoot);

public:
  // Sets up the frame, opens the home screen and wires its buttons.
  void OnReady() override;
  void OnDestroy() override;

private:
  void InstallClickSound();

  Kiv::UiFramework::UISettingsData _settings;
  Kiv::UiFramework::UIFrame* _frame = nullptr;
};
KIV_INJECT_POINTS(HomeUiRoot, void, KIV_INJECT(_frame));

} // namespace Content
