#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/objectives/screens/ObjectiveBar.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UIScreen.h"

#include <string>

namespace Kiv::Currency {
class CurrencyModel;
}

namespace Gameplay {
class TileResourceObjectiveController;
}

namespace Gameplay::UI {

// The run's balance of the missing resource against the quantity, beside the objective line.
// Opened by the objective's controller with itself, which has resolved the resource.
class TileResourceObjectiveScreen final : public Kiv::UiFramework::UIScreen<const TileResourceObjectiveController*> {
  KIV_INJECTABLE(TileResourceObjectiveScreen);

public:
  ObjectiveBar bar;
  // The balance belongs to the scene's context, which may be freed first.
  void OnDisable() override;

protected:
  void OnCreated() override { bar.TakePattern(); }
  void OnOpened() override;

private:
  void Refresh();

  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  Engine::EventToken _currencyToken = 0;
};

KIV_INJECT_POINTS(TileResourceObjectiveScreen, void, KIV_INJECT(_currencyModel, InjectConstant::ResourceCurrency));

} // namespace Gameplay::UI
