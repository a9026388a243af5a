#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routines.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpData.h"
#include "lib/toolbox/TemplatePool.h"

#include <span>
#include <vector>

namespace Kiv::Currency {
class CurrencyModel;
}

namespace Gameplay {

namespace PowerUps {
class IPowerUpPayout;
}
class IPickUpSpace;
struct PickUpConfigData;

// Owns every pick-up in play: spawns them around broken deposit cells and pays them out
// when the hero delivers them.
class PickUpManager final : public Engine::Component {
  KIV_INJECTABLE(PickUpManager);

public:
  struct ActivePickUp {
    PickUpController* PickUp = nullptr;
    const PickUpData* Data = nullptr;
    // The cell it was last checked in, and the last open one it passed through.
    IntVec2 Cell;
    IntVec2 OpenCell;
  };

  // Editor-set.
  const PickUpConfigData* pickUpConfigData = nullptr;
  // The power-up selector; without one, power-up pick-ups pay nothing (with a warning).
  PowerUps::IPowerUpPayout* powerUpPayout = nullptr;
  // Pick-ups cloned per kind when the manager starts, so the first bursts clone nothing.
  int prewarmPerKind = 16;

  // Spawns count pick-ups of a kind around the centre of a cell; nothing when count <= 0.
  void Create(const PickUpData& pickUpData, IntVec2 position, int count);
  // The kind of a pick-up in play; throws std::out_of_range for any other.
  const PickUpData& GetData(const PickUpController& pickUpController) const;
  // Takes the pick-ups out of play and pays them out, in order.
  void Consume(std::span<PickUpController* const> pickUpControllers);
  // Every pick-up in play, with its kind.
  const std::vector<ActivePickUp>& ActivePickUps() const { return _pickUps; }
  // Puts every loose pick-up that has entered hidden rock back at the centre of the last open
  // cell it passed through, at rest. Looks a cell up only when a pick-up changes cell.
  void KeepInSpace(const IPickUpSpace& space);
  // True while delivered pick-ups are still waiting to be paid out.
  bool IsPayingOut() const { return _payout != 0; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  static constexpr size_t ReservedPickUps = 256;

  PickUpController& Spawn(const Engine::Template& source, const glm::vec3& position);
  static void PlaceAtRest(PickUpController& pickUp, const glm::vec3& position);
  static void KeepInSpace(ActivePickUp& entry, const IPickUpSpace& space);
  const ActivePickUp* Find(const PickUpController& pickUpController) const;
  // Pays what it can; false while it waits for the power-up selector.
  bool Pay();
  bool PayOne(const PickUpData& pickUpData);

  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  Kiv::Toolbox::TemplatePool<PickUpController> _pool;
  std::vector<ActivePickUp> _pickUps;
  std::vector<const PickUpData*> _buffer;
  size_t _paid = 0;
  bool _waitingForPowerUp = false;
  Engine::RoutineId _payout = 0;
};

KIV_INJECT_POINTS(PickUpManager, void, KIV_INJECT(_currencyModel, "ResourceCurrency"));

} // namespace Gameplay
