#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/objectives/ObjectiveController.h"
#include "gameplay/objectives/ProgressText.h"
#include "gameplay/run/InjectConstant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kiv::Currency {
class CurrencyModel;
struct CurrencyData;
} // namespace Kiv::Currency
namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class RoomInfo;
class RoomMap;
class TileManager;
class TileResourceMap;
class TileResourceObjectiveData;
struct PickUpConfigData;
struct TileResourceConfigData;
namespace UI {
class ObjectiveProgressController;
}

// Hides the missing deposits below a depth when it starts, spread over the rooms there, and
// completes when the run's balance of their resource reaches the quantity.
class TileResourceObjectiveController final : public ObjectiveController<TileResourceObjectiveData> {
  KIV_INJECTABLE(TileResourceObjectiveController);

public:
  static constexpr std::string_view ObjectName = "TileResourceObjective";

  // The currency the deposits' pick-up pays, or null before the start.
  const Kiv::Currency::CurrencyData* Currency() const { return _currencyData; }
  int32_t Balance() const;
  int32_t Quantity() const;
  // The missing deposits' kind, as the deposit map counts kinds.
  int32_t ResourceIndex() const;
  float GetNormalizedProgress() const override;
  // Debug: adds what is missing to the balance, which completes through the balance's change.
  void ForceWin() override;
  // The balance belongs to the scene's context, which may be freed first.
  void OnDisable() override;

protected:
  void Begin() override;

private:
  void PlaceDeposits();
  int32_t PlacementPass(std::vector<const RoomInfo*>& rooms, int32_t toPlace, int32_t resourceIndex);
  void OnCurrencyChanged(const std::string& id);
  void Refresh();

  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  RoomMap* _roomMap = nullptr;
  TileResourceMap* _tileResourceMap = nullptr;
  const TileResourceConfigData* _tileResourceConfig = nullptr;
  const PickUpConfigData* _pickUpConfigData = nullptr;
  UI::ObjectiveProgressController* _objectiveProgress = nullptr;
  TileManager* _tileManager = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;

  const Kiv::Currency::CurrencyData* _currencyData = nullptr;
  std::vector<IntVec2> _cells; // scratch: one room's cells while placing
  ProgressText _text;
  Engine::EventToken _currencyToken = 0;
};

KIV_INJECT_POINTS(TileResourceObjectiveController, void, KIV_INJECT(_currencyModel, InjectConstant::ResourceCurrency),
                  KIV_INJECT(_roomMap), KIV_INJECT(_tileResourceMap), KIV_INJECT(_tileResourceConfig),
                  KIV_INJECT(_pickUpConfigData), KIV_INJECT(_objectiveProgress), KIV_INJECT(_tileManager),
                  KIV_INJECT(_uiFrame));

} // namespace Gameplay
