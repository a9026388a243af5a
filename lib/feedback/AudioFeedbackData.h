#pragma once
#include "engine/platform/Haptics.h"
#include "lib/audio/AudioData.h"

namespace Kiv::VuvivOre {

// A sound that also vibrates when it plays.
class AudioFeedbackData : public Kiv::Audio::AudioData {
public:
  using AudioData::AudioData;

  // Editor-set.
  Engine::HapticPreset presetType = Engine::HapticPreset::LightImpact;

protected:
  void OnPlay() override { Engine::Haptics::Play(presetType); }
};

} // namespace Kiv::VuvivOre
