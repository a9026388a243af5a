#pragma once
#include "engine/core/Component.h"
#include "frame/InjectPoints.h"

namespace Engine {
class GameObject;
}

namespace Gameplay {

class HeroPickUpController;

// The camp's drop area: whatever flies in delivers the hero's load (its layers decide who can).
class DropAreaController final : public Engine::Component {
  KIV_INJECTABLE(DropAreaController);

public:
  // Editor-set: restarted on every delivery of at least one pick-up.
  Engine::GameObject* collectFX = nullptr;

  void OnTriggerEnter(Engine::Collider& other) override;

private:
  HeroPickUpController* _heroPickUpController = nullptr;
};

KIV_INJECT_POINTS(DropAreaController, void, KIV_INJECT(_heroPickUpController));

} // namespace Gameplay
