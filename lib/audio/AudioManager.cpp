#include "lib/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "lib/audio/AudioController.h"
#include "lib/audio/AudioData.h"

#include <algorithm>
#include <array>

namespace Kiv::Audio::Core {

AudioManager& AudioManager::Instance() {
  if (_instance) return *_instance;
  Engine::GameObject* object = Engine::GameObject::Create("AudioManager");
  Engine::GameObject::DontDestroyOnLoad(object);
  _instance = object->AddComponent<AudioManager>();
  _instance->Initialize();
  return *_instance;
}

void AudioManager::Initialize() {
  if (!_audioControllerTemplate)
    _audioControllerTemplate = std::make_unique<Engine::Template>(
        "AudioController", [](Engine::GameObject& root) { root.AddComponent<AudioController>(); });
  if (!_pool) _pool.emplace([this] { return CreateEmitter(); });
  _pool->ClearPool();
  _loopedAudio.clear();
  Prewarm();
}

// A fight's deaths, hits and shots overlap, and so do the cracks of a bomb's ring of tiles; emitters made up front keep
// its frames off the heap.
void AudioManager::Prewarm() {
  std::array<AudioController*, PrewarmedEmitters> made{};
  for (AudioController*& emitter : made) emitter = _pool->Get();
  for (AudioController* emitter : made) {
    emitter->GetGameObject().SetActive(false);
    _pool->Pool(emitter);
  }
}

// Emitters live under the manager, so they share its life across scene loads.
AudioController* AudioManager::CreateEmitter() {
  Engine::GameObject* clone = _audioControllerTemplate->Clone(&GetTransform());
  auto* emitter = clone->GetComponent<AudioController>();
  emitter->OnComplete.Subscribe([this](AudioController& done) { OnEmitterComplete(done); });
  return emitter;
}

void AudioManager::ChooseSettings(const AudioData& data, float& volume, float& pitch) {
  Engine::RandomStream& looks = Engine::Random::Looks();
  volume = data.RandomizeVolume ? looks.Range(data.Volume, data.MaxVolume) : data.Volume;
  pitch = data.RandomizePitch ? looks.Range(data.Pitch, data.MaxPitch) : data.Pitch;
}

AudioController* AudioManager::Play(const AudioData& data) {
  const auto& clips = data.Clips();
  if (clips.empty()) {
    Engine::Log::Error("AudioData '{}' has no clips and cannot play", data.name);
    return nullptr;
  }
  AudioController* emitter = _pool->Get();
  emitter->GetGameObject().SetActive(true);
  const auto& clip = clips[static_cast<size_t>(Engine::Random::Looks().Below(clips.size()))];
  float volume = 1.0f;
  float pitch = 1.0f;
  ChooseSettings(data, volume, pitch);

  Engine::AudioSource& source = emitter->Source();
  source.SetPitch(pitch);
  source.SetClip(clip);
  source.SetOutputGroup(data.MixerChannel.empty() ? nullptr : Engine::AudioMixer::FindGroup(data.MixerChannel));
  source.SetLoop(data.Looped);
  // Volume before play: a device would otherwise sound the emitter's last volume briefly.
  const bool fadeIn = data.Looped && data.FadeInTime > 0.0f;
  emitter->StopFades();
  source.SetVolume(fadeIn ? 0.0f : volume);
  source.Play();
  if (!data.Looped) return emitter;

  _loopedAudio[&data].push_back(emitter);
  emitter->_loopedData = &data;
  if (fadeIn) emitter->FadeTo(volume, data.FadeInTime, false);
  return emitter;
}

void AudioManager::Stop(const AudioData& data, bool fadeOutEnabled) {
  auto it = _loopedAudio.find(&data);
  if (it == _loopedAudio.end()) return;
  const bool fade = fadeOutEnabled && data.FadeOutTime > 0.0f;
  for (AudioController* emitter : it->second) {
    emitter->StopFades();
    emitter->_loopedData = nullptr;
    if (fade)
      emitter->FadeTo(0.0f, data.FadeOutTime, true);
    else
      emitter->Source().Stop();
  }
  it->second.clear();
}

void AudioManager::Forget(const AudioData& data) {
  Stop(data, false);
  _loopedAudio.erase(&data);
}

size_t AudioManager::LoopedCount(const AudioData& data) const {
  auto it = _loopedAudio.find(&data);
  return it == _loopedAudio.end() ? 0 : it->second.size();
}

// A looped emitter whose source stopped some other way leaves its asset's list, so a later
// Stop of that asset cannot stop the emitter's next sound.
void AudioManager::OnEmitterComplete(AudioController& emitter) {
  emitter.GetGameObject().SetActive(false);
  if (emitter._loopedData) {
    auto it = _loopedAudio.find(emitter._loopedData);
    if (it != _loopedAudio.end()) std::erase(it->second, &emitter);
    emitter._loopedData = nullptr;
  }
  _pool->Pool(&emitter);
}

void AudioManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

} // namespace Kiv::Audio::Core
