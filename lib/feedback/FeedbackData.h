#pragma once
#include "engine/platform/Haptics.h"

namespace Kiv::VuvivOre {

// A vibration for a game event, played through the haptics service (which does nothing while
// the player has haptics off).
class FeedbackData {
public:
  // Editor-set.
  Engine::HapticPreset presetType = Engine::HapticPreset::LightImpact;

  void Play() const { Engine::Haptics::Play(presetType); }
};

} // namespace Kiv::VuvivOre
