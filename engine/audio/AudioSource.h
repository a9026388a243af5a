#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioGroup;

/// Plays one clip at a time, 2D, into an output group of the mixer (Master when none is set).
/// Works the same with or without a device: without one, IsPlaying follows the engine's
/// unscaled clock, so a one-shot stops after its clip's length divided by its pitch.
/// Usable as a component (disabling it stops it) or as a plain member of another class.
class AudioSource : public Component {
public:
  /// No clip, volume 1, pitch 1, no loop, into Master.
  AudioSource() = default;
  /// Stops and releases the device source.
  ~AudioSource() override;

  /// Changing the clip stops the source.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  /// The clip, or null.
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);
  /// Linear gain 0..1 before the group chain.
  float Volume() const { return _volume; }
  /// Clamped to [0, 3]; 1 plays at the recorded speed.
  void SetPitch(float pitch);
  /// Playback speed; 1 plays at the recorded speed.
  float Pitch() const { return _pitch; }
  /// A looping source plays until stopped.
  void SetLoop(bool loop);
  /// True when the clip repeats.
  bool Loop() const { return _loop; }
  /// The mixer group it plays into; null means Master.
  void SetOutputGroup(AudioGroup* group);
  /// The mixer group it plays into.
  AudioGroup& OutputGroup() const;
  /// Volume times the group chain's gains: what the device is told.
  float OutputGain() const;

  /// From the start of the clip; does nothing without a clip.
  void Play();
  /// Stops and rewinds.
  void Stop();
  /// Holds the position; UnPause goes on from there.
  void Pause();
  /// Goes on from where Pause held it.
  void UnPause();
  /// False while paused, and once a one-shot has finished.
  bool IsPlaying() const;
  /// True between Pause and UnPause.
  bool IsPaused() const { return _state == State::Paused; }
  /// Playback position in seconds of the clip.
  float PlaybackTime() const;

  /// Disabling stops it.
  void OnDisable() override { Stop(); }
  /// Gives the device source back.
  void OnDestroy() override { ReleaseDeviceSource(); }

private:
  friend class AudioSystem;
  enum class State : uint8_t { Stopped, Playing, Paused };

  void ApplyGain();
  void ReleaseDeviceSource();
  unsigned DeviceSource();
  bool SourceLive() const;
  bool OnDevice() const;
  double Clock() const;
  // Seconds into the clip by the clock (unwrapped while looping).
  double Elapsed() const;
  void Rebase();

  std::shared_ptr<const AudioClip> _clip;
  AudioGroup* _group = nullptr;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  mutable State _state = State::Stopped;
  double _startClock = 0.0;  // clock reading when playback last (re)started
  double _startOffset = 0.0; // clip seconds already played at that reading
  unsigned _source = 0;
  uint64_t _sourceGeneration = 0;
  bool _playingOnDevice = false; // false when this playback follows the clock alone
};

} // namespace Engine
