#include "content/Services.h"

#include "engine/anim/Tweens.h"
#include "lib/audio/AudioSettingController.h"
#include "lib/feedback/HapticsSettingController.h"
#include "lib/toolbox/Lifecycle.h"
#include "lib/toolbox/MainThreadDispatcher.h"

namespace Content {

void InstallServices() {
  Kiv::Toolbox::MainThreadDispatcher::Initialize();
  Kiv::Toolbox::Lifecycle::Install();
  Engine::Tweens::Install();
  // The player's stored sound and haptics settings hold before any settings screen exists.
  Kiv::Settings::AudioSettingController::ApplyStored("MusicVolume", 0.0f, 1.0f);
  Kiv::Settings::AudioSettingController::ApplyStored("SfxVolume", 0.0f, 1.0f);
  Kiv::Settings::HapticsSettingController::ApplyStored();
}

} // namespace Content
