/*
 * Sells camp health for currency through one button. Awake stores the label's built text as the
 * price format and hooks the press, so it must run before OnReady writes the price over that text.
 * Every path ends in Refresh, which sets whether the button can be pressed.
 */
#include "gameplay/camp/RepairButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/IRepairData.h"
#include "lib/currency/CurrencyData.h"
#include "lib/currency/CurrencyModel.h"

#include <fmt/format.h>

namespace Gameplay {

void RepairButtonController::Awake() {
  if (Engine::Label* label = currencyText.Get()) _currencyLabel = label->Text();
  if (Engine::Button* button = repairButton.Get()) button->OnClick.Subscribe([this] { Repair(); });
}

void RepairButtonController::OnReady() {
  if (Engine::Label* label = currencyText.Get())
    label->SetText(fmt::format(fmt::runtime(_currencyLabel), _repairData->RepairCurrency().FontSpriteName,
                               _repairData->RepairCost()));
  Refresh();
}

void RepairButtonController::OnEnable() { Refresh(); }

bool RepairButtonController::CanRepair() const {
  return _currencyModel->GetValue(_repairData->RepairCurrency().Uid) >= _repairData->RepairCost() &&
         _campHealthController->Hp() < _campHealthController->MaxHp();
}

// Ready() must come first: CanRepair dereferences the injected pointers, and OnEnable may call
// this before they are set.
void RepairButtonController::Refresh() {
  if (Engine::Button* button = repairButton.Get()) button->SetInteractable(Ready() && CanRepair());
}

void RepairButtonController::Repair() {
  // Checked again: a press may land after the balance fell, which must not go below zero.
  if (Ready() && CanRepair()) {
    _currencyModel->ChangeCurrency(_repairData->RepairCurrency().Uid, -_repairData->RepairCost());
    // ChangeHp clamps at the maximum, so a repair worth 25 at 90 of 100 health restores 10 for the
    // full price.
    _campHealthController->ChangeHp(_repairData->RepairValue());
  }
  Refresh();
}

} // namespace Gameplay
