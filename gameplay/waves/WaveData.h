#pragma once
#include "lib/toolbox/LootTableData.h"

namespace Gameplay {

struct EnemyData;

// One wave's mix: its enemy kinds by weight and the pause between two spawns, drawn in
// [MinIntervalTime, MaxIntervalTime] seconds.
struct WaveData {
  Kiv::Data::LootTableData<EnemyData> EnemyTable;
  float MinIntervalTime = 1.0f;
  float MaxIntervalTime = 2.0f;
};

} // namespace Gameplay
