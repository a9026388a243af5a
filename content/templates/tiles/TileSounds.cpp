/*
 * Each function makes its sound on the first call and returns the same object afterwards. Both the
 * data and the MakeSound result are function statics, so MakeSound runs once per sound and callers
 * may keep the address.
 */
#include "content/templates/tiles/TileSounds.h"

#include "content/templates/TemplateSounds.h"
#include "lib/audio/AudioData.h"

namespace Content {

Kiv::Audio::AudioData& TileBreakSound() {
  static Kiv::Audio::AudioData data("TileBreak");
  static Kiv::Audio::AudioData& made = MakeSound(data, "tile_break", 0.8f, 0.85f, 1.1f);
  return made;
}

Kiv::Audio::AudioData& DepositBreakSound() {
  static Kiv::Audio::AudioData data("DepositBreak");
  static Kiv::Audio::AudioData& made = MakeSound(data, "pickup", 0.7f, 1.2f, 1.4f);
  return made;
}

Kiv::Audio::AudioData& DrillHitSound() {
  static Kiv::Audio::AudioData data("DrillHit");
  static Kiv::Audio::AudioData& made = MakeSound(data, "drill_hit", 0.5f, 0.9f, 1.15f);
  return made;
}

} // namespace Content
