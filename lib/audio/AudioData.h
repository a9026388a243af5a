#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Kiv::Audio {

namespace Core {
class AudioController;
}

// A sound as designers describe it: clips to pick from, volume and pitch (optionally drawn
// from a range), the mixer group, looping and fades. Play it from anywhere; the audio
// manager finds an emitter. Its identity is its address: looped plays are remembered per
// asset, so assets are neither copied nor moved.
class AudioData {
public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  // Editor-set.
  std::string name; // names the asset in messages
  float Volume = 1.0f;
  bool RandomizeVolume = false; // draw in [Volume, MaxVolume]
  float MaxVolume = 1.0f;
  float Pitch = 1.0f;
  bool RandomizePitch = false; // draw in [Pitch, MaxPitch]
  float MaxPitch = 1.0f;
  // The mixer group by name ("Sfx", "Music"), looked up at each play so the asset outlives a
  // rebuilt mixer; empty plays into the master group.
  std::string MixerChannel;
  bool Looped = false;
  float FadeInTime = 0.0f;  // seconds; looped sounds only
  float FadeOutTime = 0.0f; // seconds; looped sounds only

  AudioData() = default;
  explicit AudioData(std::string assetName, std::vector<Clip> clips = {});
  AudioData(const AudioData&) = delete;
  AudioData& operator=(const AudioData&) = delete;
  // Stops its looped sounds at once: nothing could stop them afterwards.
  virtual ~AudioData();

  const std::vector<Clip>& Clips() const { return clips; }
  void SetClips(std::vector<Clip> newClips) { clips = std::move(newClips); }
  // By name from the clip library; throws std::out_of_range for an unknown name.
  void AddClip(std::string_view clipName);

  // Throws std::invalid_argument naming the asset and the field when it cannot play right.
  void Validate() const;

  // The emitter, or none when the asset has no clip (logged as an error).
  Core::AudioController* Play();
  // Looped sounds only: fades out when FadeOutTime is above 0; one-shots play to their end.
  // Without an audio manager nothing plays, and nothing is made to stop it.
  void Stop();
  void StopNow();

protected:
  virtual void OnPlay() {}

private:
  std::vector<Clip> clips;
};

} // namespace Kiv::Audio
