#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/tiles/DrillSettings.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Gameplay {

namespace Stats {
class IDrillStrengthMultiplierStatOwner;
class IDrillStrengthStatOwner;
class IMotionSpeedMultiplierStatOwner;
} // namespace Stats
class HeroController;
class IGameplayConfig;
class IHeroData;
class IOpenCells;
class TileController;

// The hero's drill: sits in front of the hero in the steered direction, and whenever its
// trigger touches a live tile the hero could get to, hits it once, knocks the hero back a
// little, then ignores contacts for ten frames.
class DrillController final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(DrillController);

public:
  static constexpr uint64_t LockFrames = 10;

  // Editor-set.
  HeroController* heroController = nullptr;
  DrillSettings settings;

  // A hit was dealt.
  Engine::Event<> OnDrilled;

  // The tile of the last hit while the lock lasts, else null.
  TileController* CurrentCollision() const;

  void OnReady() override { _ready = true; }
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override { OnContact(other); }
  void OnTriggerStay(Engine::Collider& other) override { OnContact(other); }

private:
  glm::vec2 GetDirection() const;
  void OnContact(Engine::Collider& other);
  bool HeroCanReach(const TileController& tile) const;
  void KnockBack();

  const IGameplayConfig* _gameplayConfig = nullptr;
  const Stats::IMotionSpeedMultiplierStatOwner* _motionSpeedMultiplier = nullptr;
  const Stats::IDrillStrengthStatOwner* _drillStrength = nullptr;
  const Stats::IDrillStrengthMultiplierStatOwner* _drillStrengthMultiplier = nullptr;
  const IHeroData* _heroData = nullptr;
  const IOpenCells* _openCells = nullptr;
  Engine::Transform* _transform = nullptr;
  TileController* _currentCollision = nullptr;
  // Counted here rather than by a routine on the drill, which would die with the hero's
  // deactivation on a mode switch and leave the drill locked for good.
  uint64_t _lockStartFrame = 0;
  bool _ready = false;
};

KIV_INJECT_POINTS(DrillController, Engine::Component, KIV_INJECT(_gameplayConfig), KIV_INJECT(_motionSpeedMultiplier),
                  KIV_INJECT(_drillStrength), KIV_INJECT(_drillStrengthMultiplier), KIV_INJECT(_heroData),
                  KIV_INJECT(_openCells));

} // namespace Gameplay
