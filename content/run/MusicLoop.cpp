/*
 * Makes two looping audio assets from the same clip, apart in name and volume, and plays one
 * through a MusicLoop on a new object. PlayMusicLoop sets the asset after AddComponent has
 * returned, and Start and OnDestroy both do nothing while it is null.
 */
#include "content/run/MusicLoop.h"

#include "content/sounds/SoundBank.h"
#include "engine/core/GameObject.h"
#include "lib/audio/AudioData.h"

namespace Content {
namespace {
constexpr float FadeInSeconds = 1.5f;
constexpr float FadeOutSeconds = 1.0f;

Kiv::Audio::AudioData& MakeMusic(Kiv::Audio::AudioData& data, float volume) {
  RegisterSounds();
  data.AddClip("music_loop");
  data.Volume = volume;
  data.MixerChannel = "Music";
  data.Looped = true;
  data.FadeInTime = FadeInSeconds;
  data.FadeOutTime = FadeOutSeconds;
  data.Validate();
  return data;
}
} // namespace

void MusicLoop::Start() {
  if (music) music->Play();
}

void MusicLoop::OnDestroy() {
  if (music) music->Stop();
}

Kiv::Audio::AudioData& HomeMusic() {
  static Kiv::Audio::AudioData data("HomeMusic");
  // A static's initialiser runs once, so later calls don't add the clip again.
  static Kiv::Audio::AudioData& made = MakeMusic(data, 0.6f);
  return made;
}

Kiv::Audio::AudioData& RunMusic() {
  static Kiv::Audio::AudioData data("RunMusic");
  static Kiv::Audio::AudioData& made = MakeMusic(data, 0.35f);
  return made;
}

void PlayMusicLoop(Kiv::Audio::AudioData& music) {
  Engine::GameObject::Create("Music")->AddComponent<MusicLoop>()->music = &music;
}

} // namespace Content
