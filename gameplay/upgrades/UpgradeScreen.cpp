/*
 * Lists a provider's offered upgrades on pooled buttons and sells them. Opening subscribes to the
 * balances and fills _buttons; closing returns the buttons to the pool and drops the subscription.
 * A press goes through Purchase to the manager, and both purchases and balance changes end in
 * Refresh, which redraws a button from the manager's current state.
 */
#include "gameplay/upgrades/UpgradeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "gameplay/camp/RepairButtonController.h"
#include "gameplay/upgrades/UpgradeButtonController.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "lib/audio/AudioData.h"
#include "lib/currency/CurrencyModel.h"

namespace Gameplay::Upgrades {
namespace {
// Enough for either provider's list, so opening the screen clones nothing in play.
constexpr size_t PrewarmedButtons = 6;

void PlayIfSet(Kiv::Audio::AudioData* sound) {
  if (sound) sound->Play();
}
} // namespace

void UpgradeScreen::OnCreated() {
  _buttons.reserve(PrewarmedButtons);
  if (buttonTemplate) _pool.Prewarm(*buttonTemplate, PrewarmedButtons);
  for (Engine::Button* b : {CloseButton.Get(), ResumeButton.Get()})
    if (b) b->OnClick.Subscribe([this] { Close(); });
}

void UpgradeScreen::OnOpened() {
  PlayIfSet(openSfx);
  if (RepairButtonController* repair = repairButtonController.Get())
    repair->GetGameObject().SetActive(Parameters().RepairButtonVisible);
  _currencyToken = _currencyModel->OnCurrencyChanged().Subscribe([this](const std::string&) { RefreshAll(); });
  // Throws when no provider of this type is registered, so registration must precede opening.
  for (const UpgradeData& upgrade : _upgradeManager->GetUpgradesByType(*Parameters().UpgradeTypeData)) {
    UpgradeButtonController* button = _pool.Get(*buttonTemplate);
    // Parenting appends at the end, so the buttons stand in the list's order.
    button->GetTransform().SetParent(nullptr, false);
    // The detaching above matters for a reused button that may still be a child of the container.
    button->GetTransform().SetParent(buttonContainer, false);
    // Refresh skips the level of a maxed-out upgrade, so a reused button would otherwise keep its
    // previous text.
    button->SetLevel(_upgradeManager->GetUpgradeLevel(upgrade));
    button->SetTitle(upgrade.Title);
    const size_t index = _buttons.size();
    // Captures the index rather than a reference, because the vector may move its entries when it
    // outgrows its reserve. The index is taken before the push, so it is the new entry's place.
    button->OnClick.Subscribe([this, index] { Purchase(_buttons[index]); });
    _buttons.push_back({button, &upgrade});
    Refresh(_buttons.back());
  }
}

void UpgradeScreen::OnClosed() {
  PlayIfSet(closeSfx);
  // Going back to the pool empties each button's OnClick, so an index captured for this opening
  // cannot act on the next list.
  for (const ShownUpgrade& shown : _buttons) _pool.Put(shown.Button);
  _buttons.clear();
  _currencyModel->OnCurrencyChanged().Unsubscribe(_currencyToken);
  _currencyToken = 0;
}

void UpgradeScreen::Refresh(const ShownUpgrade& shown) {
  UpgradeButtonController& button = *shown.Button;
  const UpgradeData& upgrade = *shown.Upgrade;
  if (_upgradeManager->IsMaxedOut(upgrade)) {
    button.SetMaxedOut(true);
    return;
  }
  button.SetMaxedOut(false);
  button.SetLevel(_upgradeManager->GetUpgradeLevel(upgrade));
  button.ResetPrice();
  for (const CostData& cost : _upgradeManager->CurrentCosts(upgrade))
    button.AddPrice(cost.CurrencyData->FontSpriteName, cost.Quantity);
  // Must follow SetMaxedOut(false), which enables the button whatever the balance.
  button.SetEnabled(_upgradeManager->IsAffordable(upgrade, *_currencyModel));
}

void UpgradeScreen::RefreshAll() {
  for (const ShownUpgrade& shown : _buttons) Refresh(shown);
  // A purchase may leave too little for the repair.
  if (RepairButtonController* repair = repairButtonController.Get(); repair && repair->IsActiveAndEnabled())
    repair->Refresh();
}

void UpgradeScreen::Purchase(const ShownUpgrade& shown) {
  // A press that lands after the balance fell (two taps in one frame) buys nothing.
  if (!_upgradeManager->Buy(*shown.Upgrade, *_currencyModel)) return;
  // Refreshes set off by the spending ran before the level rose; this one shows the new level and
  // its price.
  Refresh(shown);
  upgradeFeedback.Play();
  PlayIfSet(upgradeSfx);
}

} // namespace Gameplay::Upgrades
