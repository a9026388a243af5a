/*
 * Fills the caller's AudioData in place and hands the same object back, registering the sounds
 * before the clip is named.
 */
#include "content/templates/TemplateSounds.h"

#include "content/sounds/SoundBank.h"
#include "lib/audio/AudioData.h"

namespace Content {

Kiv::Audio::AudioData& MakeSound(Kiv::Audio::AudioData& data, const char* clip, float volume, float low, float high) {
  RegisterSounds();
  data.AddClip(clip);
  data.Volume = volume;
  data.RandomizePitch = true;
  // With RandomizePitch on, Pitch holds the low end of the range.
  data.Pitch = low;
  data.MaxPitch = high;
  data.MixerChannel = "Sfx";
  data.Validate();
  return data;
}

} // namespace Content
