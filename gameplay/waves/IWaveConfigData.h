#pragma once
#include "gameplay/waves/WaveData.h"
#include "lib/toolbox/IncrementalProgressionData.h"

#include <cstdint>
#include <vector>

namespace Gameplay {

// The wave cycle's tuning, read by the wave manager, the defend zone and the wave HUD.
class IWaveConfigData {
public:
  virtual ~IWaveConfigData() = default;
  // In order; the last one repeats forever. Never empty.
  virtual const std::vector<WaveData>& Waves() const = 0;
  // Seconds of quiet before the first wave and after each wave.
  virtual float WaveInterval() const = 0;
  // Enemies of a wave as a function of the waves completed before it.
  virtual const Kiv::Data::IncrementalProgressionData& EnemyCount() const = 0;
  // Seconds between a wave's start and its first spawn; a forced wave skips them.
  virtual int32_t WaveStartDelay() const = 0;
  // Seconds at the end of an interval in which the wave is announced.
  virtual int32_t WaveWarningTime() const = 0;
  // Whether the hero in the defend zone during the warning starts the wave at once.
  virtual bool ForceWaveEnabled() const = 0;
};

} // namespace Gameplay
