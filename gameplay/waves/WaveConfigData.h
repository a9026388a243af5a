#pragma once
#include "gameplay/waves/IWaveConfigData.h"

#include <string_view>

namespace Gameplay {

// The wave tuning asset; designers' values come from assets/config/waves.json, whose values
// the defaults repeat. A first wave about a minute into the run, announced for ten seconds.
struct WaveConfigData final : IWaveConfigData {
  static constexpr std::string_view AssetKind = "wave tuning";

  std::vector<WaveData> waves;
  float waveInterval = 60.0f;
  Kiv::Data::IncrementalProgressionData enemyCount{3.0f, 1.25f};
  int32_t waveStartDelay = 3;
  int32_t waveWarningTime = 10;
  bool forceWaveEnabled = true;

  const std::vector<WaveData>& Waves() const override { return waves; }
  float WaveInterval() const override { return waveInterval; }
  const Kiv::Data::IncrementalProgressionData& EnemyCount() const override { return enemyCount; }
  int32_t WaveStartDelay() const override { return waveStartDelay; }
  int32_t WaveWarningTime() const override { return waveWarningTime; }
  bool ForceWaveEnabled() const override { return forceWaveEnabled; }
};

} // namespace Gameplay
