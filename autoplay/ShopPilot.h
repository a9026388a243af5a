#pragma once
#include "autoplay/BotPointer.h"
#include "autoplay/ButtonTapper.h"
#include "engine/core/Object.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace Gameplay {
class CampHealthController;
class IRepairData;
namespace Upgrades {
class UpgradeAreaController;
class UpgradeManager;
class UpgradeScreen;
} // namespace Upgrades
} // namespace Gameplay
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

// Spends the run's resources at the camp as a player would: it sends the hero to the upgrade
// area that sells the cheapest affordable upgrade (or to the camp's area for a repair once the
// camp is below half), and on the upgrade screen taps the cheapest pressable upgrade until none
// is left, then closes the screen. A bot that does not spend still closes a screen that opened
// on its way, so the paused game goes on.
class ShopPilot {
public:
  ShopPilot(std::shared_ptr<Kiv::Injection::Injector> injector, bool spends);
  ~ShopPilot();
  ShopPilot(const ShopPilot&) = delete;
  ShopPilot& operator=(const ShopPilot&) = delete;

  // Where the hero should go to spend, or none while nothing is worth the trip.
  std::optional<glm::vec3> Errand(const glm::vec3& hero);
  // True while an upgrade screen is open and the pilot has the screen.
  bool Update();

private:
  bool FindScene();
  bool WantsRepair() const;
  const Gameplay::Upgrades::UpgradeAreaController* CheapestArea() const;
  bool TapCheapest();

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  bool _spends = false;
  Gameplay::Upgrades::UpgradeManager* _upgrades = nullptr;
  Kiv::Currency::CurrencyModel* _balance = nullptr;
  const Gameplay::IRepairData* _repair = nullptr;
  Engine::Handle<Gameplay::CampHealthController> _camp;
  Engine::Handle<Gameplay::Upgrades::UpgradeAreaController> _digArea;
  Engine::Handle<Gameplay::Upgrades::UpgradeAreaController> _protectArea;
  Engine::Handle<Gameplay::Upgrades::UpgradeScreen> _screen;
  // The area just visited: not gone back to before the hero has left it, since only coming in
  // opens its screen.
  const Gameplay::Upgrades::UpgradeAreaController* _visited = nullptr;
  bool _screenWasOpen = false;
  bool _screenOpen = false;
  ButtonTapper _tapper{BotPointer};
};

} // namespace Autoplay
