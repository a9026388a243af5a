#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UISettingsData.h"

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Content {

// Sets the gameplay scene's screen frame up with its screens, over the HUD, and pauses play
// while the power-up selector is open. Keeps the settings for the scene's lifetime.
class GameplayScreens final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(GameplayScreens);

public:
  void OnReady() override;
  void OnDestroy() override;

private:
  Kiv::UiFramework::UISettingsData _settings;
  Kiv::UiFramework::UIFrame* _frame = nullptr;
  Engine::EventToken _openedToken = 0;
  Engine::EventToken _closedToken = 0;
};
KIV_INJECT_POINTS(GameplayScreens, void, KIV_INJECT(_frame));

// Builds the object that sets the scene's screens up once the frame is bound.
void BuildGameplayScreens();

} // namespace Content
