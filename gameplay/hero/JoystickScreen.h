#pragma once
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class GameObject;
}

namespace Gameplay {

class IGameplayConfig;

// The joystick's screen: shows the stick's picture exactly while the run tuning asks for it.
class JoystickScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(JoystickScreen);

public:
  // Editor-set: the joystick picture's object.
  Engine::GameObject* joystick = nullptr;

  void Update() override;

private:
  const IGameplayConfig* _gameplayConfig = nullptr;
};

KIV_INJECT_POINTS(JoystickScreen, void, KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
