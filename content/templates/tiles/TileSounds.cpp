#include "content/templates/tiles/TileSounds.h"

#include "engine/audio/AudioClips.h"
#include "lib/audio/AudioData.h"

namespace Content {
namespace {
// Each play picks a pitch in [low, high], so repeated hits do not drone.
Kiv::Audio::AudioData& Make(Kiv::Audio::AudioData& data, const char* clip, float volume, float low, float high) {
  Engine::AudioClips::Initialize();
  data.AddClip(clip);
  data.Volume = volume;
  data.RandomizePitch = true;
  data.Pitch = low;
  data.MaxPitch = high;
  data.Validate();
  return data;
}
} // namespace

Kiv::Audio::AudioData& TileBreakSound() {
  static Kiv::Audio::AudioData data("TileBreak");
  static Kiv::Audio::AudioData& made = Make(data, "tile_break", 0.8f, 0.85f, 1.1f);
  return made;
}

Kiv::Audio::AudioData& DepositBreakSound() {
  static Kiv::Audio::AudioData data("DepositBreak");
  static Kiv::Audio::AudioData& made = Make(data, "pickup", 0.7f, 1.2f, 1.4f);
  return made;
}

Kiv::Audio::AudioData& DrillHitSound() {
  static Kiv::Audio::AudioData data("DrillHit");
  static Kiv::Audio::AudioData& made = Make(data, "drill_hit", 0.5f, 0.9f, 1.15f);
  return made;
}

} // namespace Content
