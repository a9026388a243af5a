#pragma once
#include "gameplay/powerups/IPowerUpConfigData.h"

#include <vector>

namespace Gameplay::PowerUps {

// Every configured power-up, in offer order. Pick-up payouts point into the list, so the
// object is filled once and never copied.
struct PowerUpConfigData final : IPowerUpConfigData {
  static constexpr std::string_view AssetKind = "power-up configuration";

  std::vector<PowerUpData> powerUps;
  ::Gameplay::PowerUps::PowerUpRefillType powerUpRefillType = ::Gameplay::PowerUps::PowerUpRefillType::Overflow;

  PowerUpConfigData() = default;
  PowerUpConfigData(const PowerUpConfigData&) = delete;
  PowerUpConfigData& operator=(const PowerUpConfigData&) = delete;

  ::Gameplay::PowerUps::PowerUpRefillType PowerUpRefillType() const override { return powerUpRefillType; }
  std::span<const PowerUpData> PowerUps() const override { return powerUps; }
};

} // namespace Gameplay::PowerUps
