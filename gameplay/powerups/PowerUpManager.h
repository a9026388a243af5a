#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/powerups/PowerUpController.h"

#include <vector>

namespace Gameplay::PowerUps {

class HeroPowerUpController;
class IPowerUpConfigData;
struct PowerUpData;

// The run's power-up inventory: at most one instance per power-up, under the hero's power-up
// root, from its first grant until its last charge is used. It goes with its context, which may
// be before the scene's objects: they watch it through a handle.
class PowerUpManager : public Engine::Object {
  KIV_INJECTABLE(PowerUpManager);

public:
  struct HeldPowerUp {
    const PowerUpData* Data = nullptr;
    Engine::Handle<PowerUpController> Controller;
    Engine::EventToken UseCompleteToken = 0;
  };

  Engine::Event<const PowerUpData&> OnPowerUpAdded;
  Engine::Event<const PowerUpData&> OnPowerUpRemoved;
  Engine::Event<const PowerUpData&> OnPowerUpQuantityChanged;
  // Raised after every use, the last charge's too.
  Engine::Event<const PowerUpData&> OnPowerUpUsed;
  // A bomb's blast completed, with the tiles it broke.
  Engine::Event<int32_t> OnTilesBlasted;

  PowerUpManager();
  ~PowerUpManager() override;
  PowerUpManager(const PowerUpManager&) = delete;
  PowerUpManager& operator=(const PowerUpManager&) = delete;

  // Grants one pick: creates the instance when not held, then applies the refill rule.
  // Throws std::out_of_range for a refill rule outside the three, std::logic_error before the
  // hero is there to hold it.
  void Add(const PowerUpData& powerUpData);
  // Fires a held power-up; nothing when not held.
  void Use(const PowerUpData& powerUpData);
  bool HasPowerUp(const PowerUpData& powerUpData) const { return Find(powerUpData) != nullptr; }
  // Throws std::out_of_range when not held.
  PowerUpController& GetPowerUpController(const PowerUpData& powerUpData) const;
  bool HasAnyPowerUp() const { return !_powerUps.empty(); }
  // In the order they were first granted.
  const std::vector<HeldPowerUp>& HeldPowerUps() const { return _powerUps; }

private:
  static constexpr size_t ReservedPowerUps = 8;

  const HeldPowerUp* Find(const PowerUpData& powerUpData) const;
  PowerUpController& Create(const PowerUpData& powerUpData);
  void Remove(const PowerUpData& powerUpData);

  HeroPowerUpController* _heroPowerUpController = nullptr;
  const IPowerUpConfigData* _powerUpConfigData = nullptr;
  std::vector<HeldPowerUp> _powerUps;
};

KIV_INJECT_POINTS(PowerUpManager, void, KIV_INJECT(_heroPowerUpController), KIV_INJECT(_powerUpConfigData));

} // namespace Gameplay::PowerUps
