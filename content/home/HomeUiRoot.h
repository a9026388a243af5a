#pragma once
#include "engine/core/Component.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/UISettingsData.h"

namespace Content {

// Owns the home scene's screen frame and its settings for the scene's lifetime, and plays
// the UI click sound.
class HomeUiRoot : public Engine::Component {
public:
  Kiv::UiFramework::UIFrame& Frame() { return _frame; }
  // Sets up the frame, opens the home screen and wires its buttons.
  void Build();

  void OnDestroy() override;

private:
  void InstallClickSound();

  Kiv::UiFramework::UISettingsData _settings;
  Kiv::UiFramework::UIFrame _frame;
};

} // namespace Content
