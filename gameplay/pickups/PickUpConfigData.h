#pragma once
#include "gameplay/pickups/PickUpConfigItemData.h"
#include "gameplay/pickups/PickUpData.h"

#include <string_view>
#include <vector>

namespace Gameplay {

// Every pick-up kind and what each pays out. Entries point into kinds, so the object is
// filled once and never copied.
struct PickUpConfigData {
  static constexpr std::string_view AssetKind = "pick-up configuration";

  std::vector<PickUpData> kinds;
  std::vector<PickUpConfigItemData> items;

  PickUpConfigData() = default;
  PickUpConfigData(const PickUpConfigData&) = delete;
  PickUpConfigData& operator=(const PickUpConfigData&) = delete;

  const std::vector<PickUpConfigItemData>& Items() const { return items; }
  // The item of the first entry for that kind; throws std::out_of_range when it is unlisted.
  const PickUpItem& Get(const PickUpData& pickUpData) const;
  // The same, or null when the kind is unlisted.
  const PickUpItem* TryGet(const PickUpData& pickUpData) const;
  // The kind of that name, or null.
  const PickUpData* FindPickUpData(std::string_view name) const;
};

} // namespace Gameplay
