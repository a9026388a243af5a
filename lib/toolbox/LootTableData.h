#pragma once
#include "engine/core/Random.h"

#include <cstdint>
#include <vector>

namespace Kiv::Data {

// What one table entry drops. TLoot is the configuration asset that names the drop (a tile
// resource kind, an enemy kind); a null lootType means nothing drops.
template <typename TLoot> struct LootData {
  const TLoot* lootType = nullptr;
  int32_t quantity = 1;
};

template <typename TLoot> struct LootTableItemData {
  int32_t weight = 0;
  LootData<TLoot> lootData;
};

// One entry drawn by integer weight, from the gameplay stream unless the caller passes its own.
template <typename TLoot> struct LootTableData {
  std::vector<LootTableItemData<TLoot>> items;

  // With guaranteed set, entries that drop nothing take no part. Each entry is drawn with
  // probability weight / total; none when no entry takes part. A table whose weights add up to
  // zero or less gives its first entry.
  static const LootData<TLoot>* Drop(const LootTableData& table, bool guaranteed,
                                     Engine::RandomStream& random = Engine::Random::Gameplay()) {
    auto takesPart = [guaranteed](const LootTableItemData<TLoot>& item) {
      return !guaranteed || item.lootData.lootType != nullptr;
    };
    const LootTableItemData<TLoot>* first = nullptr;
    int64_t total = 0;
    for (const auto& item : table.items) {
      if (!takesPart(item)) continue;
      if (!first) first = &item;
      total += item.weight;
    }
    if (!first) return nullptr;
    if (total <= 0) return &first->lootData;

    const auto drawn = static_cast<int64_t>(random.Below(static_cast<uint64_t>(total)));
    int64_t sum = 0;
    for (const auto& item : table.items) {
      if (!takesPart(item)) continue;
      sum += item.weight;
      if (sum > drawn) return &item.lootData;
    }
    return nullptr;
  }
};

} // namespace Kiv::Data
