#pragma once
#include "gameplay/cave/TileResourceData.h"
#include "lib/toolbox/IncrementalProgressionData.h"

#include <cmath>
#include <cstdint>

namespace Gameplay {

// How large one kind's deposits are, by room index (configuration).
struct TileResourceQuantityData {
  // Breaking a deposit spawns one physics pick-up per unit in a single frame, so no deposit
  // may hold more; the configuration reader rejects curves that would pass it.
  static constexpr int32_t MaxQuantity = 100;

  const Gameplay::TileResourceData* tileResourceData = nullptr;
  float startQuantity = 1.0f;
  Kiv::Data::IncrementalProgressionData maxExtraPerDepth;

  const Gameplay::TileResourceData* TileResourceData() const { return tileResourceData; }
  float StartQuantity() const { return startQuantity; }
  const Kiv::Data::IncrementalProgressionData& MaxExtraPerDepth() const { return maxExtraPerDepth; }

  // The curve's own value in room roomIndex, before it is made a whole quantity.
  float RawQuantityAt(int32_t roomIndex) const {
    return startQuantity + maxExtraPerDepth.GetValue(static_cast<float>(roomIndex));
  }
  // RawQuantityAt rounded down and saturated to [0, MaxQuantity]: never negative, and never
  // an out-of-range float conversion, however steep the curve.
  int32_t QuantityAt(int32_t roomIndex) const {
    const float quantity = std::floor(RawQuantityAt(roomIndex));
    if (!(quantity > 0.0f)) return 0;
    return quantity >= static_cast<float>(MaxQuantity) ? MaxQuantity : static_cast<int32_t>(quantity);
  }
};

} // namespace Gameplay
