#include "lib/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Kiv::Audio::Core {

void AudioController::Awake() { _source = GetGameObject().AddComponent<Engine::AudioSource>(); }

void AudioController::Update() {
  if (!_source->IsPlaying()) OnComplete.Raise(*this);
}

void AudioController::FadeTo(float target, float duration, bool stopWhenDone) {
  StopFades();
  // The source clamps its volume; an unreachable target would never finish.
  _fade = Fade{std::clamp(target, 0.0f, 1.0f), duration, 0.0f, 0.0, false, stopWhenDone};
  // The step captures only this, so starting a fade allocates nothing.
  _fadeRoutine = Engine::Routines::Start(*this, [this] { return StepFade(); });
}

void AudioController::StopFades() {
  if (_fadeRoutine != 0) Engine::Routines::Stop(_fadeRoutine);
  _fadeRoutine = 0;
}

// Reaches the target on the first frame at or after the duration and finishes on the next.
bool AudioController::StepFade() {
  const double now = Engine::Time::TimeSinceStart();
  if (!_fade.Started) {
    _fade.Started = true;
    _fade.Start = _source->Volume();
    _fade.StartTime = now;
  }
  if (_source->Volume() != _fade.Target) {
    const float t = _fade.Duration > 0.0f ? static_cast<float>((now - _fade.StartTime) / _fade.Duration) : 1.0f;
    // At the end the target itself, not a rounded sum that might never equal it.
    _source->SetVolume(t >= 1.0f ? _fade.Target : _fade.Start + (_fade.Target - _fade.Start) * t);
    return false;
  }
  _fadeRoutine = 0;
  if (_fade.StopWhenDone) _source->Stop();
  return true;
}

} // namespace Kiv::Audio::Core
