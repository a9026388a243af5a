#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routines.h"

namespace Engine {
class AudioSource;
}

namespace Kiv::Audio {
class AudioData;
}

namespace Kiv::Audio::Core {

// One pooled sound emitter: its audio source, volume fades, and a completion event raised
// every frame its source is not playing (the manager then takes it back).
class AudioController : public Engine::Component {
public:
  Engine::Event<AudioController&> OnComplete;

  Engine::AudioSource& Source() const { return *_source; }
  // Moves the volume to target over duration seconds of game time (held while paused); with
  // stopWhenDone the source stops once there. Replaces a running fade.
  void FadeTo(float target, float duration, bool stopWhenDone);
  void StopFades();
  bool Fading() const { return _fadeRoutine != 0; }

  void Awake() override;
  void Update() override;
  void OnDisable() override { StopFades(); }
  void OnDestroy() override { StopFades(); }

private:
  friend class AudioManager;
  struct Fade {
    float Target = 0.0f;
    float Duration = 0.0f;
    float Start = 0.0f;
    double StartTime = 0.0;
    bool Started = false;
    bool StopWhenDone = false;
  };
  bool StepFade();

  Engine::AudioSource* _source = nullptr;
  Fade _fade;
  Engine::RoutineId _fadeRoutine = 0;
  const AudioData* _loopedData = nullptr; // the looped asset it plays, for the manager
};

} // namespace Kiv::Audio::Core
