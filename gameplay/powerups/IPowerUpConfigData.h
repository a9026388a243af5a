#pragma once
#include "gameplay/powerups/PowerUpData.h"
#include "gameplay/powerups/PowerUpRefillType.h"

#include <span>

namespace Gameplay::PowerUps {

// The power-ups a run can offer and how a repeated grant refills them.
class IPowerUpConfigData {
public:
  virtual ~IPowerUpConfigData() = default;
  virtual ::Gameplay::PowerUps::PowerUpRefillType PowerUpRefillType() const = 0;
  virtual std::span<const PowerUpData> PowerUps() const = 0;
};

} // namespace Gameplay::PowerUps
