#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A mono 16-bit PCM sound. The device buffer is made when the clip first plays on a device
/// and remade after the device changes. A silent clip has a length but no samples: sources
/// play it without a sound and report its state and time as for any other clip.
class AudioClip {
public:
  /// Samples are floats in [-1, 1]; anything outside is clamped and non-numbers become 0.
  /// Throws std::invalid_argument for a sample rate that is not positive.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int sampleRate);
  /// sampleCount samples long at sampleRate, with none made: what a run without sound needs.
  /// Throws std::invalid_argument for a sample rate that is not positive.
  static std::shared_ptr<AudioClip> Silent(std::string name, size_t sampleCount, int sampleRate);

  /// Releases the device buffer.
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The name AudioClips files it under.
  const std::string& Name() const { return _name; }
  /// Samples per second (Hz).
  int SampleRate() const { return _sampleRate; }
  /// Samples in the clip, silent ones included.
  size_t SampleCount() const { return _sampleCount; }
  /// Seconds at pitch 1.
  float Length() const { return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate); }
  /// The 16-bit samples; empty for a silent clip.
  std::span<const int16_t> Samples() const { return _samples; }

  /// The device buffer id, or 0 without a device.
  unsigned Buffer() const;

private:
  AudioClip(std::string name, std::vector<int16_t> samples, size_t sampleCount, int sampleRate);
  std::string _name;
  std::vector<int16_t> _samples;
  size_t _sampleCount;
  int _sampleRate;
  mutable unsigned _buffer = 0;
  mutable uint64_t _bufferGeneration = 0;
};

} // namespace Engine
