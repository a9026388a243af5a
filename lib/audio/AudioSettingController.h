#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/platform/Prefs.h"

#include <functional>
#include <string>

namespace Engine {
class Slider;
}

namespace Kiv::Settings {

// One volume slider's logic: a value from 0 to 1 goes in (SetVolume), is stored in the
// preferences under channelId and sent to the mixer parameter of the same name in decibels,
// and comes back out to the slider's picture without raising its change event. While a bound
// slider is dragged the value is only held in memory; the preferences file is written once,
// when the drag ends (or the controller goes away).
class AudioSettingController : public Engine::Component {
public:
  static constexpr float SilentDecibels = -80.0f;

  // Editor-set.
  std::string channelId;           // the exposed mixer parameter and the preference key
  float maxVolume = 0.0f;          // decibels at the slider's top
  float defaultSliderValue = 1.0f; // when nothing is stored
  // The slider's picture, set without notifying.
  std::function<void(float)> setSliderWithoutNotify;

  // Wires an engine slider both ways.
  void BindSlider(Engine::Slider& slider);
  void SetVolume(float value, Engine::Prefs::Write when = Engine::Prefs::Write::Now);

  // 0 is -80 dB (silence), 1 is maxVolume.
  static float ToDecibels(float sliderValue, float maxVolume);
  // The stored value, or defaultValue.
  static float StoredValue(const std::string& channelId, float defaultValue);
  // Applies the stored value to the mixer: at start-up, before any settings screen exists.
  static void ApplyStored(const std::string& channelId, float maxVolume, float defaultValue);

  // The stored value is applied on the next frame, once the editor values are set.
  void Awake() override;
  // Writes a value held back by a drag cut short.
  void OnDestroy() override;

private:
  void Unbind();

  Engine::Handle<Engine::Slider> _slider;
  Engine::EventToken _sliderToken = 0;
  Engine::EventToken _dragEndToken = 0;
};

} // namespace Kiv::Settings
