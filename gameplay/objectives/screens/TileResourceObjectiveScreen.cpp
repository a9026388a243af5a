/*
 * Redraws the balance against the quantity when the objective's own currency changes. Opening
 * subscribes only if the model, the controller and its currency are all present, and the callback
 * and Refresh rely on that.
 */
#include "gameplay/objectives/screens/TileResourceObjectiveScreen.h"

#include "gameplay/objectives/TileResourceObjectiveController.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"

namespace Gameplay::UI {

void TileResourceObjectiveScreen::OnOpened() {
  if (!_currencyModel || !Parameters() || !Parameters()->Currency()) return;
  _currencyToken = _currencyModel->OnCurrencyChanged().Subscribe([this](const std::string& id) {
    if (id == Parameters()->Currency()->Uid) Refresh();
  });
  Refresh();
}

void TileResourceObjectiveScreen::OnDisable() {
  // A zero token means no subscription, so a repeated disable, or one without an opening, leaves
  // the model untouched.
  if (_currencyToken) _currencyModel->OnCurrencyChanged().Unsubscribe(_currencyToken);
  _currencyToken = 0;
}

void TileResourceObjectiveScreen::Refresh() {
  const TileResourceObjectiveController& controller = *Parameters();
  bar.Show(controller.GetNormalizedProgress(), controller.Balance(), controller.Quantity());
}

} // namespace Gameplay::UI
