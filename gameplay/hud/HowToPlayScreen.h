#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Gameplay {

class IGameplayConfig;

// How to play, with the grabbing explained the way this run's tuning grabs: the automatic
// grab's panel when AutoGrabEnabled is set, the manual one otherwise. Its close button closes it.
class HowToPlayScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(HowToPlayScreen);

public:
  // Editor-set: the two description panels (scene objects of this screen) and the close button.
  Engine::Handle<Engine::GameObject> manualGrabDescription;
  Engine::Handle<Engine::GameObject> autoGrabDescription;
  Engine::Handle<Engine::Button> closeButton;

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  const IGameplayConfig* _gameplayConfig = nullptr;
};

KIV_INJECT_POINTS(HowToPlayScreen, void, KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
