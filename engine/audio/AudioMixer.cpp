/*
 * Keeps a tree of volume groups and turns their decibels into linear gains. SetFloat finds a group
 * by its parameter, stores the clamped level and asks AudioSystem to refresh the gains; Gain()
 * multiplies from a group up to Master. Groups are added but not removed, and they live in the
 * current Runtime.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Engine {
namespace {
// A deque keeps groups in place as more are added: sources hold pointers to them.
struct Mixer {
  Mixer() {
    // Must be added first, because Master() returns the front of the deque.
    Groups.emplace_back("Master", nullptr, "MasterVolume");
    AudioGroup* master = &Groups.front();
    Groups.emplace_back("Music", master, "MusicVolume");
    AudioGroup* sfx = &Groups.emplace_back("Sfx", master, "SfxVolume");
    // Clicks are sound effects too: the sound volume turns them down with the rest.
    Groups.emplace_back("Ui", sfx, "UiVolume");
  }
  std::deque<AudioGroup> Groups;
};
std::deque<AudioGroup>& Groups() { return Runtime::Current().Part<Mixer>().Groups; }

AudioGroup* FindParameter(std::string_view parameter) {
  for (AudioGroup& g : Groups())
    if (g.Parameter() == parameter) return &g;
  return nullptr;
}
} // namespace

float AudioGroup::Gain() const {
  float gain = AudioMixer::DecibelsToGain(_decibels);
  // Multiplying gains adds decibels: -6 dB under a parent at -6 dB gives 0.501 * 0.501 = 0.251, or
  // -12 dB. One silent parent silences the whole branch.
  return _parent ? gain * _parent->Gain() : gain;
}

AudioGroup& AudioMixer::Master() { return Groups().front(); }

AudioGroup* AudioMixer::FindGroup(std::string_view name) {
  for (AudioGroup& g : Groups())
    if (g.Name() == name) return &g;
  return nullptr;
}

AudioGroup& AudioMixer::AddGroup(std::string name, AudioGroup& parent, std::string parameter) {
  // For a name already in use, parent and parameter are ignored and the group keeps its own.
  if (AudioGroup* existing = FindGroup(name)) return *existing;
  return Groups().emplace_back(std::move(name), &parent, std::move(parameter));
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  AudioGroup* group = FindParameter(parameter);
  if (!group) {
    Log::Warning("Audio: the mixer has no parameter {0}", parameter);
    return false;
  }
  if (!std::isfinite(decibels)) {
    Log::Warning("Audio: ignoring {0} = {1} dB", parameter, decibels);
    return false;
  }
  group->_decibels = std::clamp(decibels, SilentDecibels, MaxDecibels);
  AudioSystem::RefreshGains();
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
  AudioGroup* group = FindParameter(parameter);
  if (!group) return false;
  decibels = group->_decibels;
  return true;
}

void AudioMixer::ResetVolumes() {
  for (AudioGroup& g : Groups()) g._decibels = 0.0f;
  AudioSystem::RefreshGains();
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The negated test also sends NaN to silence. Above the limit, -20 dB gives 0.1 and +20 dB gives
  // 10.
  if (!(decibels > SilentDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  // Catches NaN as well as zero and negative gains, which have no logarithm; a gain of 0.5 gives
  // about -6 dB.
  if (!(gain > 0.0f)) return SilentDecibels;
  return std::clamp(20.0f * std::log10(gain), SilentDecibels, MaxDecibels);
}

} // namespace Engine
