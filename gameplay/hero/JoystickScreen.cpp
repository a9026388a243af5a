/*
 * Follows the config's visibility flag every frame, calling SetActive only on a change; without a
 * config or joystick it does nothing.
 */
#include "gameplay/hero/JoystickScreen.h"

#include "engine/core/GameObject.h"
#include "gameplay/run/IGameplayConfig.h"

namespace Gameplay {

void JoystickScreen::Update() {
  if (!_gameplayConfig || !joystick) return;
  const bool visible = _gameplayConfig->JoystickVisible();
  if (joystick->ActiveSelf() != visible) joystick->SetActive(visible);
}

} // namespace Gameplay
