#pragma once

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// Fills a template's one-shot sound from the synthesised clip library: one clip at this
// volume into the "Sfx" group, each play picking a pitch in [low, high] so repeated plays do
// not drone.
Kiv::Audio::AudioData& MakeSound(Kiv::Audio::AudioData& data, const char* clip, float volume, float low, float high);

} // namespace Content
