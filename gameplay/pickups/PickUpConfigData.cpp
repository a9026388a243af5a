/*
 * Looks up pick-up kinds and their payouts by scanning the lists in order. A payout is matched by
 * the address of its kind, so a copy of a kind finds nothing; only FindPickUpData compares names.
 */
#include "gameplay/pickups/PickUpConfigData.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay {

const PickUpItem& PickUpConfigData::Get(const PickUpData& pickUpData) const {
  if (const PickUpItem* item = TryGet(pickUpData)) return *item;
  throw std::out_of_range(fmt::format("PickUpData {0} is not listed in the pick-up configuration", pickUpData.Name()));
}

const PickUpItem* PickUpConfigData::TryGet(const PickUpData& pickUpData) const {
  for (const PickUpConfigItemData& entry : items)
    if (entry.pickUpData == &pickUpData) return &entry.item;
  return nullptr;
}

const PickUpData* PickUpConfigData::FindPickUpData(std::string_view name) const {
  for (const PickUpData& kind : kinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

} // namespace Gameplay
