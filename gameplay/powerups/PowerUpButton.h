#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Gameplay::PowerUps {

class PowerUpController;

// One held power-up on the bar: icon, title, charges and a cooldown overlay that drains from
// the top as the cooldown runs out.
class PowerUpButton final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Label> titleText;
  Engine::Handle<Engine::Label> quantityText;
  // Covers the button from its bottom up to the remaining share of the cooldown.
  Engine::Handle<Engine::Image> cooldownOverlay;
  Engine::Handle<Engine::Button> button;
  Engine::Handle<Engine::Image> powerUpIcon;

  Engine::Event<PowerUpButton&> OnClick;

  void SetTitle(std::string_view title);
  void SetQuantity(int32_t quantity);
  void SetIcon(std::string_view sprite);
  // 1: the whole cooldown is ahead, 0: none (the overlay hides).
  void SetNormalizedCooldown(float fill);
  void SetInteractable(bool interactable);
  // Unpressable until the instance's cooldown ends, with the overlay following it.
  void StartCooldownDisplay(const PowerUpController& powerUp);
  void StopCooldownDisplay();

  void Awake() override;
  void OnDestroy() override;

private:
  Engine::Handle<const PowerUpController> _powerUp;
  Engine::RoutineId _cooldownDisplay = 0;
  Engine::EventToken _clickToken = 0;
  int32_t _shownQuantity = -1;
};

} // namespace Gameplay::PowerUps
