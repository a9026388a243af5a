#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "lib/feedback/HapticsSettingController.h"
#include "lib/ui/UIScreen.h"

#include <string>

namespace Engine {
class Button;
class Slider;
class Toggle;
} // namespace Engine

namespace Home {

// Music and sound-effect volumes, vibration, and a way back. The audio library's controllers
// store the volumes under their mixer parameter names and drive the mixer; the feedback
// library's stores the vibration choice under "Haptics" (1 or 0, off by default).
class SettingsScreen : public Kiv::UiFramework::UIScreen<> {
public:
  static constexpr const char* MusicKey = "MusicVolume";
  static constexpr const char* SfxKey = "SfxVolume";
  static constexpr const char* HapticsKey = Kiv::Settings::HapticsSettingController::SaveKey;

  // Editor-set.
  Engine::Handle<Engine::Slider> musicSlider;
  Engine::Handle<Engine::Slider> sfxSlider;
  Engine::Handle<Engine::Toggle> hapticsToggle;
  Engine::Handle<Engine::Button> closeButton;
  Engine::Handle<Engine::Button> backButton;

  static const Engine::Template& ScreenTemplate();
  // Puts the stored volumes and vibration choice into effect, before any settings screen.
  static void ApplyStoredSettings();

  // Escape or the platform's back button closes the screen.
  void Update() override;

protected:
  void OnCreated() override;
  void OnOpened() override;
};

} // namespace Home
