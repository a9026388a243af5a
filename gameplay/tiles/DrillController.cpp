/*
 * Moves the drill with the steering and turns trigger contacts into single hits. A contact must
 * pass the ready flag, the lock, the tile lookup and the reach test; then the drill locks, pushes
 * the hero back, damages the tile and raises OnDrilled.
 */
#include "gameplay/tiles/DrillController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/IHeroData.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/stats/IStatOwner.h"
#include "gameplay/tiles/DrillReach.h"
#include "gameplay/tiles/TileController.h"

#include <glm/geometric.hpp>

namespace Gameplay {

// The lock ends by frame count, without clearing the pointer: after a hit in frame 100 the tile is
// returned through frame 109, and from 110 the result is null.
TileController* DrillController::CurrentCollision() const {
  if (_currentCollision && Engine::Time::FrameCount() - _lockStartFrame >= LockFrames) return nullptr;
  return _currentCollision;
}

void DrillController::Awake() { _transform = &GetTransform(); }

glm::vec2 DrillController::GetDirection() const {
  if (!heroController || !_gameplayConfig) return glm::vec2(0.0f);
  return _gameplayConfig->DrillDirectionSnapEnabled() ? heroController->RequestedSnapDirection
                                                      : heroController->RequestedDirection;
}

// The stick's length scales the offset, so a released stick draws the drill back in.
void DrillController::Update() { _transform->SetLocalPosition(glm::vec3(GetDirection() * settings.distance, 0.0f)); }

// The lock is taken before the damage, so a contact arriving while the tile breaks is turned away.
// Until OnReady the injected pointers may be null, hence the ready check.
void DrillController::OnContact(Engine::Collider& other) {
  if (!_ready || CurrentCollision()) return;
  auto* tile = other.GetGameObject().GetComponent<TileController>();
  if (!tile || !HeroCanReach(*tile)) return;
  _currentCollision = tile;
  _lockStartFrame = Engine::Time::FrameCount();
  KnockBack();
  // A breaking tile runs its whole break sequence inside this call.
  tile->ApplyDamage(_drillStrength->Value() * _drillStrengthMultiplier->Value());
  OnDrilled.Raise();
}

bool DrillController::HeroCanReach(const TileController& tile) const {
  if (!heroController) return true;
  return CanReach(*_openCells, IntVec2::ToIntVec2(heroController->GetTransform().Position()),
                  IntVec2::ToIntVec2(tile.GetTransform().Position()));
}

// The push ignores how far the stick is tilted, since the direction is normalised: a repulsion of
// 4 at motion 1.5 gives an impulse of 6. A near-zero vector gives none, avoiding a division by
// zero.
void DrillController::KnockBack() {
  const float motion = _motionSpeedMultiplier->Value();
  const glm::vec2 v = GetDirection() * (_heroData->BaseMovementForce() * motion);
  const float length = glm::length(v);
  const glm::vec2 n = length > 0.00001f ? v / length : glm::vec2(0.0f);
  Engine::Rigidbody* body = heroController ? heroController->body : nullptr;
  if (body)
    body->AddForce(glm::vec3(-n * (_gameplayConfig->TileRepulsionForce() * motion), 0.0f), Engine::ForceMode::Impulse);
}

} // namespace Gameplay
