/*
 * Converts float samples to 16-bit PCM and loads them into an OpenAL buffer on first use. Buffer()
 * stamps the buffer with the AudioSystem generation; another generation means the id belongs to an
 * earlier device, so Buffer() makes a new one and the destructor leaves the old id alone. Both
 * factories check the sample rate first, because Length() divides by it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {
// Scaling by 32767 on both sides maps -1 to -32767, so -32768 does not occur; 0.5 gives 16383.5,
// which rounds to 16384. NaN must be caught first, since clamp would let it through to lround.
int16_t ToPcm(float s) {
  if (!std::isfinite(s)) return 0;
  return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

void CheckRate(const std::string& name, int sampleRate) {
  if (sampleRate <= 0)
    throw std::invalid_argument("Audio clip " + name + " has sample rate " + std::to_string(sampleRate));
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int sampleRate) {
  CheckRate(name, sampleRate);
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(pcm), samples.size(), sampleRate));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, size_t sampleCount, int sampleRate) {
  CheckRate(name, sampleRate);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, sampleCount, sampleRate));
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, size_t sampleCount, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleCount(sampleCount), _sampleRate(sampleRate) {}

AudioClip::~AudioClip() {
  if (_buffer && _bufferGeneration == AudioSystem::Generation()) AudioSystem::ReleaseBuffer(_buffer);
}

unsigned AudioClip::Buffer() const {
  if (!AudioSystem::HasDevice() || _samples.empty()) return 0;
  // A clip that failed to load on this device is not tried again.
  if (_bufferGeneration == AudioSystem::Generation()) return _buffer;
  _buffer = AudioSystem::CreateBuffer();
  // Stamped before the result is checked, so that a failure is remembered for this generation as
  // well.
  _bufferGeneration = AudioSystem::Generation();
  if (!_buffer) return 0;
  alBufferData(_buffer, AL_FORMAT_MONO16, _samples.data(), static_cast<ALsizei>(_samples.size() * sizeof(int16_t)),
               _sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio: clip {0} could not be loaded, it plays silent", _name);
    AudioSystem::ReleaseBuffer(_buffer);
    _buffer = 0;
  }
  return _buffer;
}

} // namespace Engine
