/*
 * Keeps one button's widgets in step with a power-up and passes the inner button's click on as
 * OnClick, with itself as the argument. Setters skip a widget whose handle is empty. The cooldown
 * display is a routine that polls the controller until its cooldown is over.
 */
#include "gameplay/powerups/PowerUpButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/powerups/PowerUpController.h"
#include "gameplay/powerups/PowerUpData.h"

#include <algorithm>
#include <fmt/format.h>

namespace Gameplay::PowerUps {

void PowerUpButton::Awake() {
  if (Engine::Button* b = button.Get()) _clickToken = b->OnClick.Subscribe([this] { OnClick.Raise(*this); });
  SetNormalizedCooldown(0.0f);
}

void PowerUpButton::OnDestroy() {
  if (Engine::Button* b = button.Get()) b->OnClick.Unsubscribe(_clickToken);
}

void PowerUpButton::SetTitle(std::string_view title) {
  if (Engine::Label* l = titleText.Get()) l->SetText(title);
}

void PowerUpButton::SetQuantity(int32_t quantity) {
  // The shown value starts at -1, so a first quantity of 0 still gets written.
  if (quantity == _shownQuantity) return;
  _shownQuantity = quantity;
  if (Engine::Label* l = quantityText.Get()) l->SetText(fmt::format("{0}", quantity));
}

void PowerUpButton::SetIcon(std::string_view sprite) {
  if (Engine::Image* i = powerUpIcon.Get()) i->SetSprite(sprite);
}

void PowerUpButton::SetNormalizedCooldown(float fill) {
  Engine::Image* overlay = cooldownOverlay.Get();
  if (!overlay) return;
  fill = std::clamp(fill, 0.0f, 1.0f);
  overlay->SetEnabled(fill > 0.0f);
  overlay->Rect().anchorMax.y = fill;
}

void PowerUpButton::SetInteractable(bool interactable) {
  if (Engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

void PowerUpButton::StartCooldownDisplay(const PowerUpController& powerUp) {
  // Ends a display still running, so two routines never drive the same overlay.
  StopCooldownDisplay();
  _powerUp = &powerUp;
  SetInteractable(false);
  _cooldownDisplay = Engine::Routines::Start(*this, [this] {
    const PowerUpController* p = _powerUp.Get();
    // The handle is also empty once the controller is destroyed, which ends the routine instead of
    // leaving the button locked.
    if (!p || !p->IsCooldown()) {
      SetInteractable(true);
      SetNormalizedCooldown(0.0f);
      _cooldownDisplay = 0;
      return true;
    }
    const float cooldown = p->Data() ? p->Data()->Cooldown() : 0.0f;
    const double elapsed = Engine::Time::TimeSinceStart() - p->StartCooldownTime();
    // A 5 s cooldown that began 2 s ago gives 1 - 0.4 = 0.6. A cooldown of 0 would divide by zero,
    // so it shows as finished.
    SetNormalizedCooldown(cooldown > 0.0f ? 1.0f - static_cast<float>(elapsed / cooldown) : 0.0f);
    return false;
  });
}

void PowerUpButton::StopCooldownDisplay() {
  Engine::Routines::Stop(_cooldownDisplay);
  _cooldownDisplay = 0;
}

} // namespace Gameplay::PowerUps
