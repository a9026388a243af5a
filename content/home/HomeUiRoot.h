#pragma once
#include <memory>
#include "engine/core/Component.h"
#include "lib/ui/UIFrame.h"
#include "lib/ui/UISettingsData.h"

namespace Content {

// Owns the home scene's screen frame and its settings for the scene's lifetime, and plays
// the UI click sound.
class HomeUiRoot : public Engine::Component {
public:
  Kiv::UiFramework::UIFrame& Frame() { return *_frame; }
  // Sets up the frame, opens the home screen and wires its buttons.
  void Build();

  void OnDestroy() override;

private:
  void InstallClickSound();

  Kiv::UiFramework::UISettingsData _settings;
  // The scene context's frame when it binds one; otherwise one of our own.
  Kiv::UiFramework::UIFrame* _frame = nullptr;
  std::unique_ptr<Kiv::UiFramework::UIFrame> _ownFrame;
};

} // namespace Content
