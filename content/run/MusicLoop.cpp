#include "content/run/MusicLoop.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Content {

void PlayMusicLoop(float volume) {
  if (!Engine::AudioClips::Has("music_loop")) return;
  auto* source = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
  source->SetClip(Engine::AudioClips::Get("music_loop"));
  source->SetLoop(true);
  source->SetVolume(volume);
  if (Engine::AudioGroup* group = Engine::AudioMixer::FindGroup("Music")) source->SetOutputGroup(group);
  source->Play();
}

} // namespace Content
