/*
 * Passes the inner button's click on as an OnClick without arguments and writes an offer's texts
 * and icon into its widgets. A widget whose handle is empty is skipped.
 */
#include "gameplay/powerups/PowerUpSelectorButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Gameplay::PowerUps {

void PowerUpSelectorButton::Awake() {
  if (Engine::Button* b = button.Get()) _clickToken = b->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void PowerUpSelectorButton::OnDestroy() {
  // The click handler captures this, so it must not stay subscribed once the component goes.
  if (Engine::Button* b = button.Get()) b->OnClick.Unsubscribe(_clickToken);
}

void PowerUpSelectorButton::SetTitle(std::string_view title) {
  if (Engine::Label* l = titleText.Get()) l->SetText(title);
}

void PowerUpSelectorButton::SetDescription(std::string_view description) {
  if (Engine::Label* l = descriptionText.Get()) l->SetText(description);
}

void PowerUpSelectorButton::SetIcon(std::string_view sprite) {
  if (Engine::Image* i = icon.Get()) i->SetSprite(sprite);
}

} // namespace Gameplay::PowerUps
