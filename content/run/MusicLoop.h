#pragma once
#include "engine/core/Component.h"

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// A scene's music: fades in when the scene starts and out when the scene ends. Its emitter
// outlives the scene, so the next scene's music fades in while this one fades out.
class MusicLoop : public Engine::Component {
public:
  // Editor-set.
  Kiv::Audio::AudioData* music = nullptr;

  void Start() override;
  void OnDestroy() override;
};

// The home screen's music and the run's quieter one: the same loop into the "Music" group.
Kiv::Audio::AudioData& HomeMusic();
Kiv::Audio::AudioData& RunMusic();

// Adds a MusicLoop playing music to the active scene.
void PlayMusicLoop(Kiv::Audio::AudioData& music);

} // namespace Content
