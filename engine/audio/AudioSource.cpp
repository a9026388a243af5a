/*
 * Plays a clip through an OpenAL source when it can get one, and otherwise keeps time on the
 * real-time clock, so state and position are reported either way. Play() chooses the path: on the
 * device, IsPlaying and PlaybackTime ask OpenAL; off it, they use Elapsed(), which adds the
 * pitched time since _startClock to _startOffset. A device source counts only while its generation
 * matches that of AudioSystem, so after a device change a playing sound carries on by the clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

AudioSource::~AudioSource() { ReleaseDeviceSource(); }

double AudioSource::Clock() const { return Engine::Time::RealtimeSinceStartup(); }

bool AudioSource::SourceLive() const { return _source && _sourceGeneration == AudioSystem::Generation(); }

bool AudioSource::OnDevice() const { return _playingOnDevice && SourceLive(); }

unsigned AudioSource::DeviceSource() {
  if (!AudioSystem::HasDevice()) return 0;
  if (SourceLive()) return _source;
  _source = 0;
  // Clears an error left by earlier calls, so the check below sees only the result of
  // alGenSources.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    static bool warned = false;
    if (!std::exchange(warned, true)) Log::Warning("Audio: out of device sources, some sounds play silent");
    return 0;
  }
  _source = source;
  _sourceGeneration = AudioSystem::Generation();
  // 2D: the source sits on the listener and never fades with distance.
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(_source, AL_ROLLOFF_FACTOR, 0.0f);
  alSourcef(_source, AL_MAX_GAIN, AudioMixer::DecibelsToGain(2.0f * AudioMixer::MaxDecibels));
  AudioSystem::Track(*this);
  return _source;
}

void AudioSource::ReleaseDeviceSource() {
  // An id from an earlier generation is only forgotten, since on the present device it could name
  // another source.
  if (SourceLive()) {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    AudioSystem::Untrack(*this);
  }
  _source = 0;
  _playingOnDevice = false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  // OpenAL refuses to delete a buffer that is attached to a source, so it is detached before the
  // old clip is let go, which may destroy that clip.
  if (SourceLive()) alSourcei(_source, AL_BUFFER, 0);
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
  // Banks the time played at the old pitch first. After 2 s at pitch 1, a change to pitch 2
  // continues from 2 s; without this the first 2 s would count double.
  Rebase();
  _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
  if (OnDevice()) alSourcef(_source, AL_PITCH, _pitch);
}

void AudioSource::SetLoop(bool loop) {
  // Must run while the old _loop still holds: 5 s into a looping 2 s clip folds to 1 s, so with
  // looping turned off the last second still plays.
  Rebase();
  _loop = loop;
  if (OnDevice()) alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetOutputGroup(AudioGroup* group) {
  _group = group;
  ApplyGain();
}

AudioGroup& AudioSource::OutputGroup() const { return _group ? *_group : AudioMixer::Master(); }

float AudioSource::OutputGain() const { return _volume * OutputGroup().Gain(); }

void AudioSource::ApplyGain() {
  if (SourceLive()) alSourcef(_source, AL_GAIN, OutputGain());
}

void AudioSource::Play() {
  if (!_clip) return;
  _state = State::Playing;
  // The clock is set up before the device is tried, so the early return below leaves a silent
  // playback that still keeps time.
  _startClock = Clock();
  _startOffset = 0.0;
  _playingOnDevice = false;
  unsigned source = DeviceSource();
  unsigned buffer = source ? _clip->Buffer() : 0;
  if (!buffer) return;
  // OpenAL does not accept a new buffer on a playing source, so a restart stops it first.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_PITCH, _pitch);
  ApplyGain();
  alSourcePlay(source);
  _playingOnDevice = true;
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _startOffset = 0.0;
  if (OnDevice()) alSourceStop(_source);
}

void AudioSource::Pause() {
  // IsPlaying() also marks a sound that has run out as stopped, so a finished sound cannot become
  // paused.
  if (!IsPlaying()) return;
  // Comes before the state change, because Rebase does nothing unless the state is Playing; the
  // stored offset is what Elapsed() returns during the pause.
  Rebase();
  _state = State::Paused;
  if (OnDevice()) alSourcePause(_source);
}

void AudioSource::UnPause() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  // Restarts the clock so that the time spent paused is not counted.
  _startClock = Clock();
  if (OnDevice()) alSourcePlay(_source);
}

double AudioSource::Elapsed() const {
  if (_state != State::Playing) return _startOffset;
  return _startOffset + std::max(0.0, Clock() - _startClock) * _pitch;
}

void AudioSource::Rebase() {
  if (_state != State::Playing || !_clip) return;
  double elapsed = Elapsed();
  double length = _clip->Length();
  _startOffset = _loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed;
  _startClock = Clock();
}

// The end of a sound is noticed only when this is asked: despite being const it then sets _state
// to Stopped.
bool AudioSource::IsPlaying() const {
  if (_state != State::Playing) return false;
  bool playing;
  if (OnDevice()) {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    playing = state == AL_PLAYING;
  } else {
    double length = _clip ? _clip->Length() : 0.0;
    // A missing or zero-length clip is not playing, even when looping.
    playing = length > 0.0 && (_loop || Elapsed() < length);
  }
  if (!playing) _state = State::Stopped;
  return playing;
}

float AudioSource::PlaybackTime() const {
  if (_state == State::Stopped || !_clip) return 0.0f;
  if (OnDevice()) {
    ALfloat seconds = 0.0f;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  double length = _clip->Length();
  double elapsed = Elapsed();
  return static_cast<float>(_loop && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

} // namespace Engine
