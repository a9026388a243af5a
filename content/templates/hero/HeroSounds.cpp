/*
 * Supplies the sounds and vibrations for grabbing, dropping and delivering. Each is a function
 * static, built on first use and handed out by reference, so callers may keep its address.
 */
#include "content/templates/hero/HeroSounds.h"

#include "content/templates/TemplateSounds.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/FeedbackData.h"

namespace Content {
namespace {
// Returns by value; the callers below store the result in their own statics.
Kiv::VuvivOre::FeedbackData Haptic(Engine::HapticPreset preset) {
  Kiv::VuvivOre::FeedbackData feedback;
  feedback.presetType = preset;
  return feedback;
}
} // namespace

Kiv::Audio::AudioData& GrabSound() {
  static Kiv::Audio::AudioData data("HeroGrab");
  // Being static, this runs MakeSound on the first call only, after data has been constructed.
  static Kiv::Audio::AudioData& made = MakeSound(data, "pickup", 0.6f, 0.95f, 1.15f);
  return made;
}

Kiv::Audio::AudioData& DropSound() {
  static Kiv::Audio::AudioData data("HeroDrop");
  static Kiv::Audio::AudioData& made = MakeSound(data, "drop", 0.6f, 0.9f, 1.05f);
  return made;
}

Kiv::Audio::AudioData& DeliverSound() {
  static Kiv::Audio::AudioData data("HeroDeliver");
  static Kiv::Audio::AudioData& made = MakeSound(data, "deliver", 0.9f, 1.0f, 1.0f);
  return made;
}

// The three vibrations differ only in preset: a light tap for a grab, a warning for a drop and a
// success for a delivery.
const Kiv::VuvivOre::FeedbackData& GrabFeedback() {
  static const Kiv::VuvivOre::FeedbackData feedback = Haptic(Engine::HapticPreset::LightImpact);
  return feedback;
}

const Kiv::VuvivOre::FeedbackData& DropFeedback() {
  static const Kiv::VuvivOre::FeedbackData feedback = Haptic(Engine::HapticPreset::Warning);
  return feedback;
}

const Kiv::VuvivOre::FeedbackData& DeliverFeedback() {
  static const Kiv::VuvivOre::FeedbackData feedback = Haptic(Engine::HapticPreset::Success);
  return feedback;
}

} // namespace Content
