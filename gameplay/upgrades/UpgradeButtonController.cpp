/*
 * Fills one upgrade button's labels from formats that the labels themselves carry. Awake has to
 * run before SetLevel and AddPrice, because it saves those formats before the first text
 * overwrites them.
 */
#include "gameplay/upgrades/UpgradeButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>
#include <iterator>

namespace Gameplay::Upgrades {

void UpgradeButtonController::Awake() {
  if (Engine::Label* label = levelText.Get()) _levelLabel = label->Text();
  if (Engine::Label* label = currencyText.Get()) _currencyLabel = label->Text();
  _price.reserve(128);
  _level.reserve(32);
  // Forwarding through the button's own event lets OnDisable drop the listeners while this link
  // stays for the next use.
  if (Engine::Button* b = button.Get()) b->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void UpgradeButtonController::SetTitle(std::string_view value) {
  if (Engine::Label* label = titleText.Get()) label->SetText(value);
}

void UpgradeButtonController::SetLevel(int level) {
  _level.clear();
  fmt::format_to(std::back_inserter(_level), fmt::runtime(_levelLabel), level);
  if (Engine::Label* label = levelText.Get()) label->SetText(_level);
}

void UpgradeButtonController::SetEnabled(bool value) {
  if (Engine::Button* b = button.Get()) b->SetInteractable(value);
}

void UpgradeButtonController::ResetPrice() {
  _price.clear();
  if (Engine::Label* label = currencyText.Get()) label->SetText(_price);
}

// With the format "{0} {1}", adding ("a", 2.5) and then ("b", 1.5) shows "a 2.5 b 1.5"; ResetPrice
// starts a new list.
void UpgradeButtonController::AddPrice(std::string_view id, float value) {
  if (!_price.empty()) _price += ' ';
  fmt::format_to(std::back_inserter(_price), fmt::runtime(_currencyLabel), id, value);
  if (Engine::Label* label = currencyText.Get()) label->SetText(_price);
}

void UpgradeButtonController::SetMaxedOut(bool value) {
  if (Engine::GameObject* group = maxedOutGroup.Get()) group->SetActive(value);
  if (Engine::GameObject* group = canLevelUpGroup.Get()) group->SetActive(!value);
  // This also enables the button when value is false, so a caller's own SetEnabled must come
  // afterwards.
  SetEnabled(!value);
}

} // namespace Gameplay::Upgrades
