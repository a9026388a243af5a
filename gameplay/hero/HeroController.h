#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

#include <glm/glm.hpp>

namespace Engine {
class Rigidbody;
}

namespace Kiv::Inputs {
class SingleJoystick;
}

namespace Gameplay {

namespace Stats {
class IMotionSpeedMultiplierStatOwner;
class ICarryStrengthMultiplierStatOwner;
} // namespace Stats
class IGameplayConfig;
class IHeroData;
class HeroPickUpController;

// Flies the hero in the cave plane: the stick gives a direction, the jetpack pushes with a
// constant force along it, less what the carried load weighs.
class HeroController final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HeroController);

public:
  // Editor-set.
  Engine::Rigidbody* body = nullptr;

  Engine::Event<> OnIdle;
  // Each physics step with a direction requested: the force as a share of the unloaded one.
  Engine::Event<float> OnMove;
  // (from, to)
  Engine::Event<glm::vec3, glm::vec3> OnTeleport;

  glm::vec2 RequestedDirection{0.0f};
  glm::vec2 RequestedSnapDirection{0.0f};

  glm::vec3 Velocity() const;
  Engine::Rigidbody* Rigidbody() const { return body; }

  // The stick moved to v / was let go.
  void HandleInputChanged(glm::vec2 v);
  void HandleInputReleased();
  // Stops the hero and puts it at destination.
  void Teleport(const glm::vec3& destination);

  // v turned to the nearest of the eight directions, same length; halfway angles go to the
  // lower direction.
  static glm::vec2 SnapDirection(glm::vec2 v);

  void OnReady() override;
  void FixedUpdate() override;
  void OnDestroy() override;

private:
  float MovementForce() const;

  Kiv::Inputs::SingleJoystick* _joystick = nullptr;
  const Stats::IMotionSpeedMultiplierStatOwner* _motionSpeedMultiplierStatOwner = nullptr;
  const Stats::ICarryStrengthMultiplierStatOwner* _carryStrengthMultiplier = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;
  const IHeroData* _heroData = nullptr;
  HeroPickUpController* _heroPickUpController = nullptr;
  Engine::Handle<Kiv::Inputs::SingleJoystick> _joystickLife;
  Engine::EventToken _changedToken = 0;
  Engine::EventToken _releasedToken = 0;
  bool _ready = false;
};

KIV_INJECT_POINTS(HeroController, void, KIV_INJECT(_joystick), KIV_INJECT(_motionSpeedMultiplierStatOwner),
                  KIV_INJECT(_carryStrengthMultiplier), KIV_INJECT(_gameplayConfig), KIV_INJECT(_heroData),
                  KIV_INJECT(_heroPickUpController));

} // namespace Gameplay
