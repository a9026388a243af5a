#include "content/run/WaveSounds.h"

#include "content/sounds/SoundBank.h"
#include "lib/audio/AudioData.h"

namespace Content {
namespace {
Kiv::Audio::AudioData& Make(Kiv::Audio::AudioData& data, const char* clip, float volume, const char* group) {
  RegisterSounds();
  data.AddClip(clip);
  data.Volume = volume;
  data.MixerChannel = group;
  return data;
}

Kiv::Audio::AudioData& MakeMusic(Kiv::Audio::AudioData& data) {
  Make(data, "wave_music", 0.45f, "Music");
  data.Looped = true;
  // In over a bar, out over two: the end of a wave should feel like relief, not a cut.
  data.FadeInTime = 1.0f;
  data.FadeOutTime = 2.0f;
  data.Validate();
  return data;
}
} // namespace

Kiv::Audio::AudioData& WaveMusic() {
  static Kiv::Audio::AudioData data("WaveMusic");
  static Kiv::Audio::AudioData& made = MakeMusic(data);
  return made;
}

Kiv::Audio::AudioData& WaveWarningSound() {
  static Kiv::Audio::AudioData data("WaveWarning");
  static Kiv::Audio::AudioData& made = Make(data, "wave_warning", 0.8f, "Sfx");
  return made;
}

} // namespace Content
