/*
 * Draws random offers each time the screen opens and grants the one pressed. OnOpened fills
 * _powerUps and the buttons at matching indices, and Choose reads the same index later. An index
 * left null has nothing to grant.
 */
#include "gameplay/powerups/PowerUpSelectorScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/powerups/IPowerUpConfigData.h"
#include "gameplay/powerups/PowerUpManager.h"
#include "gameplay/powerups/PowerUpSelectorButton.h"
#include "lib/audio/AudioData.h"

namespace Gameplay::PowerUps {

void PowerUpSelectorScreen::OnCreated() {
  for (size_t i = 0; i < ButtonCount; ++i)
    if (PowerUpSelectorButton* button = selectorButtons[i]) button->OnClick.Subscribe([this, i] { Choose(i); });
}

void PowerUpSelectorScreen::OnOpened() {
  if (openSfx) openSfx->Play();
  _powerUps.fill(nullptr);
  for (PowerUpSelectorButton* button : selectorButtons)
    if (button) button->GetGameObject().SetActive(false);

  _candidates.clear();
  for (const PowerUpData& powerUp : _powerUpConfigData->PowerUps()) _candidates.push_back(&powerUp);
  const bool offerHeld = _powerUpConfigData->PowerUpRefillType() != PowerUpRefillType::None;
  size_t k = ButtonCount;
  while (k > 0 && !_candidates.empty()) {
    const size_t pick = static_cast<size_t>(Engine::Random::Gameplay().Range(0, static_cast<int>(_candidates.size())));
    const PowerUpData* powerUp = _candidates[pick];
    // Taken out before the held check, so no candidate is drawn twice and the loop ends even if
    // all are skipped.
    _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!offerHeld && _powerUpManager->HasPowerUp(*powerUp)) continue;
    // With two power-ups to offer, k goes from 3 to 2 to 1: slots 2 and 1 are filled and slot 0
    // stays hidden.
    --k;
    _powerUps[k] = powerUp;
    if (PowerUpSelectorButton* button = selectorButtons[k]) {
      button->SetTitle(powerUp->Title());
      button->SetIcon(powerUp->Icon());
      button->GetGameObject().SetActive(true);
    }
  }
  if (k == ButtonCount) {
    Engine::Log::Info("No power-up left to offer");
    Close();
  }
}

void PowerUpSelectorScreen::Choose(size_t i) {
  const PowerUpData* powerUp = _powerUps[i];
  // A press on an empty slot, or while the screen is not open, grants nothing.
  if (!IsOpened() || !powerUp) return;
  _powerUpManager->Add(*powerUp);
  Close();
}

} // namespace Gameplay::PowerUps
