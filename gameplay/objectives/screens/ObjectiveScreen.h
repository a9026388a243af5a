#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Gameplay {

struct GameInfo;
struct ObjectiveConfigData;

// The briefing before play: the run's objective in one line and a button to go.
class ObjectiveScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(ObjectiveScreen);

public:
  // Editor-set.
  Engine::Handle<Engine::Button> okButton;
  Engine::Handle<Engine::Label> objectiveText;
  const ObjectiveConfigData* objectiveConfigData = nullptr;

  // The player confirmed.
  Engine::Event<> OnGo;

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  GameInfo* _gameInfo = nullptr;
};

KIV_INJECT_POINTS(ObjectiveScreen, void, KIV_INJECT(_gameInfo));

} // namespace Gameplay
