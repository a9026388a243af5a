#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"

#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine
namespace Kiv::Currency {
class CurrencyModel;
}

namespace Gameplay {

class CampHealthController;
class IRepairData;

// The camp's repair in the camp's upgrade screen: pays the repair's price for some of the
// camp's health back. Pressable only with the price in hand and the camp below full health;
// it looks again when it is shown, after each repair and whenever its screen sees a balance
// change. The price label's text as built is its format: "{0}" the currency's sprite name,
// "{1}" the price.
class RepairButtonController final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(RepairButtonController);

public:
  // Editor-set.
  Engine::Handle<Engine::Button> repairButton;
  Engine::Handle<Engine::Label> currencyText;

  void Refresh();

  void Awake() override;
  void OnEnable() override;
  // Writes the price once everything it reads is in place.
  void OnReady() override;

private:
  bool Ready() const { return _campHealthController && _repairData && _currencyModel; }
  bool CanRepair() const;
  void Repair();

  CampHealthController* _campHealthController = nullptr;
  const IRepairData* _repairData = nullptr;
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  std::string _currencyLabel;
};
KIV_INJECT_POINTS(RepairButtonController, void, KIV_INJECT(_campHealthController), KIV_INJECT(_repairData),
                  KIV_INJECT(_currencyModel, InjectConstant::ResourceCurrency));

} // namespace Gameplay
