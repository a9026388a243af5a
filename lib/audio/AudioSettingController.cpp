/*
 * Funnels slider movements, and the stored value one frame after Awake, into SetVolume, which
 * checks the value, stores it, sends it to the mixer and echoes it to the slider. The static
 * helpers read and convert without an instance, so the mixer can be set before a controller
 * exists. The slider callbacks capture this, so Unbind has to run before the controller goes away,
 * as OnDestroy does.
 */
#include "lib/audio/AudioSettingController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Slider.h"
#include "lib/toolbox/RoutineExtensions.h"

#include <algorithm>
#include <cmath>

namespace Kiv::Settings {

void AudioSettingController::Awake() {
  // Going through SetVolume also writes defaultSliderValue to the preferences when nothing was
  // stored.
  Kiv::Toolbox::RoutineExtensions::WaitForFrames(*this, 1,
                                                 [this] { SetVolume(StoredValue(channelId, defaultSliderValue)); });
}

void AudioSettingController::BindSlider(Engine::Slider& slider) {
  // Must come before the tokens are overwritten, or the previous slider's subscriptions could no
  // longer be removed.
  Unbind();
  _slider = &slider;
  // Each drag step would otherwise rewrite and flush the file on the main thread.
  _sliderToken = slider.OnValueChanged.Subscribe([this](float value) {
    const Engine::Slider* s = _slider.Get();
    SetVolume(value, s && s->IsDragging() ? Engine::Prefs::Write::Later : Engine::Prefs::Write::Now);
  });
  _dragEndToken = slider.OnDragEnded.Subscribe([](float) { Engine::Prefs::Flush(); });
  setSliderWithoutNotify = [this](float value) {
    if (Engine::Slider* s = _slider.Get()) s->SetValueWithoutNotify(value);
  };
}

float AudioSettingController::ToDecibels(float sliderValue, float maxVolume) {
  // Linear in decibels: with maxVolume 0, a slider at 0.5 gives 0.5 * 80 - 80 = -40 dB.
  return std::clamp(sliderValue, 0.0f, 1.0f) * (maxVolume - SilentDecibels) + SilentDecibels;
}

float AudioSettingController::StoredValue(const std::string& channelId, float defaultValue) {
  return Engine::Prefs::HasKey(channelId) ? Engine::Prefs::GetFloat(channelId, defaultValue) : defaultValue;
}

void AudioSettingController::ApplyStored(const std::string& channelId, float maxVolume, float defaultValue) {
  Engine::AudioMixer::SetFloat(channelId, ToDecibels(StoredValue(channelId, defaultValue), maxVolume));
}

// Only 0..1 is stored: a slider never gives more, and a stray value must not come back at
// every start.
void AudioSettingController::SetVolume(float value, Engine::Prefs::Write when) {
  if (channelId.empty()) {
    Engine::Log::Error("AudioSettingController on '{}' has no channelId", GetGameObject().Name());
    return;
  }
  // Tested before the clamp, because std::clamp hands NaN back unchanged.
  if (!std::isfinite(value)) {
    Engine::Log::Warning("AudioSettingController '{}': ignoring volume {}", channelId, value);
    return;
  }
  const float stored = std::clamp(value, 0.0f, 1.0f);
  Engine::Prefs::SetFloat(channelId, stored, when);
  Engine::AudioMixer::SetFloat(channelId, ToDecibels(stored, maxVolume));
  if (setSliderWithoutNotify) setSliderWithoutNotify(stored);
}

void AudioSettingController::Unbind() {
  if (Engine::Slider* slider = _slider.Get()) {
    slider->OnValueChanged.Unsubscribe(_sliderToken);
    slider->OnDragEnded.Unsubscribe(_dragEndToken);
  }
}

void AudioSettingController::OnDestroy() {
  Unbind();
  Engine::Prefs::Flush();
}

} // namespace Kiv::Settings
