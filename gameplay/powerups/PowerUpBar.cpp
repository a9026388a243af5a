/*
 * Keeps one button per held power-up in step with the manager. OnReady subscribes to the manager's
 * events and then replays what is already held through the same handlers. Buttons come from a pool
 * and are matched to power-ups by the address of their data. A click goes to the manager's Use,
 * after which the button shows the cooldown if the power-up is still held.
 */
#include "gameplay/powerups/PowerUpBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "gameplay/powerups/PowerUpData.h"
#include "gameplay/powerups/PowerUpManager.h"

#include <algorithm>

namespace Gameplay::PowerUps {

void PowerUpBar::OnReady() {
  _powerUpButtons.reserve(ReservedButtons);
  _addedToken = _powerUpManager->OnPowerUpAdded.Subscribe([this](const PowerUpData& d) { Added(d); });
  _quantityToken =
      _powerUpManager->OnPowerUpQuantityChanged.Subscribe([this](const PowerUpData& d) { QuantityChanged(d); });
  _removedToken = _powerUpManager->OnPowerUpRemoved.Subscribe([this](const PowerUpData& d) { Removed(d); });
  _subscribed = true;
  // Unsubscribe goes through _manager, whose Get() can return null, and not through the injected
  // pointer.
  _manager = _powerUpManager;
  // Power-ups granted before the bar was ready.
  for (const PowerUpManager::HeldPowerUp& held : _powerUpManager->HeldPowerUps()) {
    Added(*held.Data);
    QuantityChanged(*held.Data);
  }
  ShowBackground();
}

void PowerUpBar::Unsubscribe() {
  if (PowerUpManager* manager = _manager.Get()) {
    manager->OnPowerUpAdded.Unsubscribe(_addedToken);
    manager->OnPowerUpQuantityChanged.Unsubscribe(_quantityToken);
    manager->OnPowerUpRemoved.Unsubscribe(_removedToken);
  }
  _manager.Reset();
  _subscribed = false;
}

// The buttons' cooldown displays ended with the bar's deactivation; the cooldowns went on.
void PowerUpBar::OnEnable() {
  if (_subscribed) RestartCooldownDisplays();
}

void PowerUpBar::OnDisable() {
  for (const Entry& entry : _powerUpButtons) entry.Button->StopCooldownDisplay();
}

void PowerUpBar::OnDestroy() {
  // Comes first, so no manager event can reach the bar while its buttons are being cleared.
  Unsubscribe();
  _pool.Clear();
  _powerUpButtons.clear();
}

PowerUpButton* PowerUpBar::ButtonOf(const PowerUpData& powerUpData) const {
  const auto it = std::ranges::find(_powerUpButtons, &powerUpData, &Entry::Data);
  return it == _powerUpButtons.end() ? nullptr : it->Button;
}

void PowerUpBar::Added(const PowerUpData& powerUpData) {
  // A power-up already on the bar keeps its button, so a repeated add makes no second one.
  if (!powerUpButtonTemplate || ButtonOf(powerUpData)) return;
  PowerUpButton* button = _pool.Get(*powerUpButtonTemplate);
  if (buttonRoot) button->GetTransform().SetParent(buttonRoot, false);
  button->SetTitle(powerUpData.Title());
  button->SetIcon(powerUpData.Icon());
  // A reused button may still show the cooldown and disabled state of its last power-up.
  button->SetNormalizedCooldown(0.0f);
  button->SetInteractable(true);
  // The token is kept with the entry because the button outlives it in the pool.
  const Engine::EventToken click = button->OnClick.Subscribe([this](PowerUpButton& b) { Clicked(b); });
  _powerUpButtons.push_back({&powerUpData, button, click});
  ShowBackground();
}

void PowerUpBar::QuantityChanged(const PowerUpData& powerUpData) {
  PowerUpButton* button = ButtonOf(powerUpData);
  // The controller is asked for only while the power-up is held, as the event may come when it no
  // longer is.
  if (button && _powerUpManager->HasPowerUp(powerUpData))
    button->SetQuantity(_powerUpManager->GetPowerUpController(powerUpData).Quantity());
}

void PowerUpBar::Removed(const PowerUpData& powerUpData) {
  const auto it = std::ranges::find(_powerUpButtons, &powerUpData, &Entry::Data);
  if (it == _powerUpButtons.end()) return;
  // Without this, a reused button would call Clicked once more for each earlier use.
  it->Button->OnClick.Unsubscribe(it->ClickToken);
  it->Button->StopCooldownDisplay();
  _pool.Put(it->Button);
  _powerUpButtons.erase(it);
  ShowBackground();
}

void PowerUpBar::Clicked(PowerUpButton& button) {
  const auto it = std::ranges::find(_powerUpButtons, &button, &Entry::Button);
  if (it == _powerUpButtons.end()) return;
  // Taken before Use: a removal raised during that call erases the entry and leaves the iterator
  // invalid, while the data it pointed to is not part of the entry.
  const PowerUpData& powerUpData = *it->Data;
  _powerUpManager->Use(powerUpData);
  // If that use removed the power-up, its button is already back in the pool and must not start a
  // cooldown display.
  if (_powerUpManager->HasPowerUp(powerUpData))
    button.StartCooldownDisplay(_powerUpManager->GetPowerUpController(powerUpData));
}

// A button not in cooldown simply becomes pressable again.
void PowerUpBar::RestartCooldownDisplays() {
  for (const Entry& entry : _powerUpButtons)
    if (_powerUpManager->HasPowerUp(*entry.Data))
      entry.Button->StartCooldownDisplay(_powerUpManager->GetPowerUpController(*entry.Data));
}

void PowerUpBar::ShowBackground() {
  // Hidden while nothing is held, and also when there is no manager to ask.
  if (background) background->SetActive(_powerUpManager && _powerUpManager->HasAnyPowerUp());
}

} // namespace Gameplay::PowerUps
