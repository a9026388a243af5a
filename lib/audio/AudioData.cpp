/*
 * Checks a sound's settings and passes play and stop requests to the audio manager, which supplies
 * the emitters. Play goes to the manager directly, while stopping and destruction first ask
 * whether one exists. Validate is a separate call that Play does not make itself.
 */
#include "lib/audio/AudioData.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "lib/audio/AudioManager.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Kiv::Audio {
namespace {
void Require(bool ok, const std::string& asset, std::string_view field, float value) {
  if (!ok) throw std::invalid_argument(fmt::format("AudioData '{}': {} is out of range: {}", asset, field, value));
}
} // namespace

AudioData::AudioData(std::string assetName, std::vector<Clip> clips)
    : name(std::move(assetName)), clips(std::move(clips)) {}

AudioData::~AudioData() {
  if (Core::AudioManager::HasInstance()) Core::AudioManager::Instance().Forget(*this);
}

void AudioData::AddClip(std::string_view clipName) { clips.push_back(Engine::AudioClips::Get(clipName)); }

void AudioData::Validate() const {
  // The first failed check throws, so only one problem is reported at a time.
  if (clips.empty()) throw std::invalid_argument(fmt::format("AudioData '{}' has no clips", name));
  for (const Clip& clip : clips)
    if (!clip) throw std::invalid_argument(fmt::format("AudioData '{}' has an empty clip slot", name));
  // NaN fails both comparisons and is rejected too.
  Require(Volume >= 0.0f && Volume <= 1.0f, name, "Volume", Volume);
  Require(!RandomizeVolume || (MaxVolume >= Volume && MaxVolume <= 1.0f), name, "MaxVolume", MaxVolume);
  // At pitch 0 a one-shot never ends and its emitter is never freed.
  Require(Pitch > 0.0f && Pitch <= 3.0f, name, "Pitch", Pitch);
  // The upper bound matters only when randomizing: Pitch 1.2 with MaxPitch 1 passes while
  // RandomizePitch is off and throws once it is on.
  Require(!RandomizePitch || (MaxPitch >= Pitch && MaxPitch <= 3.0f), name, "MaxPitch", MaxPitch);
  // The comparison alone would let infinity through, and such a fade would never finish.
  Require(std::isfinite(FadeInTime) && FadeInTime >= 0.0f, name, "FadeInTime", FadeInTime);
  Require(std::isfinite(FadeOutTime) && FadeOutTime >= 0.0f, name, "FadeOutTime", FadeOutTime);
  if (!MixerChannel.empty() && !Engine::AudioMixer::FindGroup(MixerChannel))
    throw std::invalid_argument(
        fmt::format("AudioData '{}': MixerChannel names no mixer group: '{}'", name, MixerChannel));
}

Core::AudioController* AudioData::Play() {
  Core::AudioController* emitter = Core::AudioManager::Instance().Play(*this);
  // The OnPlay hook runs only when an emitter was obtained, after the manager's Play has returned.
  if (emitter) OnPlay();
  return emitter;
}

void AudioData::Stop() {
  if (Core::AudioManager::HasInstance()) Core::AudioManager::Instance().Stop(*this, true);
}

void AudioData::StopNow() {
  if (Core::AudioManager::HasInstance()) Core::AudioManager::Instance().Stop(*this, false);
}

} // namespace Kiv::Audio
