#pragma once
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/TileResourceConfigData.h"

namespace TestSupport {

// Two deposit kinds for generating caves without the shipped configuration: copper mostly
// near the start, iron mostly from the sixth room down, both growing slowly with depth. The
// kinds live here, so this must outlive the generators it is applied to.
struct SampleCaveDeposits {
  Gameplay::TileResourceConfigData config;

  SampleCaveDeposits() {
    config.tileResources = {{"Copper", "CopperDeposit", "CopperPickUp"}, {"Iron", "IronDeposit", "IronPickUp"}};
  }
  SampleCaveDeposits(const SampleCaveDeposits&) = delete;
  SampleCaveDeposits& operator=(const SampleCaveDeposits&) = delete;

  void ApplyTo(Gameplay::CaveGenerator& generator) const {
    const Gameplay::TileResourceData& copper = config.tileResources[0];
    const Gameplay::TileResourceData& iron = config.tileResources[1];
    generator.settings.tileResourceConfigData = &config;
    generator.settings.tileResourceGenDataList = {{{{{3, {&copper, 1}}, {1, {&iron, 1}}}}, 1},
                                                  {{{{1, {&copper, 1}}, {3, {&iron, 1}}}}, 6}};
    generator.settings.tileResourceQuantity = {{&copper, 2.0f, {1.0f, 1.1f}}, {&iron, 1.0f, {1.0f, 1.05f}}};
  }
};

} // namespace TestSupport
