/*
 * Makes the power-up sounds on demand: each function owns one sound in a function-local static,
 * has MakeSound fill it from a named clip on the first call, and returns the same reference
 * afterwards. Callers may therefore keep the address, as the power-up templates do.
 */
#include "content/templates/powerups/PowerUpSounds.h"

#include "content/templates/TemplateSounds.h"
#include "lib/audio/AudioData.h"

namespace Content {

Kiv::Audio::AudioData& BombFuseSound() {
  static Kiv::Audio::AudioData data("BombFuse");
  // Initialising this reference is what makes MakeSound run once; data must be declared before it.
  static Kiv::Audio::AudioData& made = MakeSound(data, "ui_click", 0.55f, 1.5f, 1.7f);
  return made;
}

Kiv::Audio::AudioData& BombExplosionSound() {
  static Kiv::Audio::AudioData data("BombExplosion");
  static Kiv::Audio::AudioData& made = MakeSound(data, "explosion", 1.0f, 0.7f, 0.8f);
  return made;
}

Kiv::Audio::AudioData& ScanSound() {
  static Kiv::Audio::AudioData data("Scan");
  static Kiv::Audio::AudioData& made = MakeSound(data, "panel_open", 0.8f, 0.6f, 0.65f);
  return made;
}

Kiv::Audio::AudioData& ScanResultSound() {
  static Kiv::Audio::AudioData data("ScanResult");
  static Kiv::Audio::AudioData& made = MakeSound(data, "pickup", 0.45f, 1.6f, 1.9f);
  return made;
}

Kiv::Audio::AudioData& TeleportSound() {
  static Kiv::Audio::AudioData data("Teleport");
  static Kiv::Audio::AudioData& made = MakeSound(data, "upgrade", 0.8f, 1.3f, 1.4f);
  return made;
}

} // namespace Content
