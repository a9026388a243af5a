#pragma once

namespace Gameplay::PowerUps {

struct PowerUpData;

// Where a delivered power-up pick-up goes: the power-up selector. The payout opens it and
// waits, polling once per frame, until it is closed before paying the next pick-up.
class IPowerUpPayout {
public:
  virtual ~IPowerUpPayout() = default;
  virtual void Open(const PowerUpData& powerUpData) = 0;
  virtual bool IsOpen() const = 0;
};

} // namespace Gameplay::PowerUps
