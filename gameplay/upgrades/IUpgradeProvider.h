#pragma once
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradeTypeData.h"

#include <span>

namespace Gameplay::Upgrades {

// Something that sells upgrades (the hero's data, the camp's data).
class IUpgradeProvider {
public:
  virtual ~IUpgradeProvider() = default;
  // In display order; the addresses stay valid as long as the provider lives.
  virtual std::span<const UpgradeData> Upgrades() const = 0;
  virtual const ::Gameplay::Upgrades::UpgradeTypeData& UpgradeTypeData() const = 0;
};

} // namespace Gameplay::Upgrades
