/*
 * Runs a delayed teleport as a polled routine: Jump stores the target and the start time, and
 * Step, repeated until it returns true, moves the hero and later plays the arrival effect. A
 * non-null _hero marks a jump under way, which keeps Update from destroying the object.
 */
#include "gameplay/powerups/TeleportJump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/powerups/PowerUpController.h"
#include "lib/feedback/VfxController.h"
#include "lib/feedback/VfxManager.h"

namespace Gameplay::PowerUps {

void TeleportJump::Jump(HeroController& hero, const glm::vec3& destination) {
  // A new jump replaces one still under way.
  Engine::Routines::Stop(_routine);
  _hero = &hero;
  _destination = destination;
  _startedAt = Engine::Time::TimeSinceStart();
  _moved = false;
  if (teleportVfx) Kiv::VuvivOre::VfxController::Play(*teleportVfx, hero.GetTransform().Position());
  _routine = Engine::Routines::Start(hero, [this] { return Step(); });
}

// The departure's and the arrival's bursts.
void TeleportJump::Awake() {
  if (teleportVfx) Kiv::VuvivOre::VfxManager::Instance().Prewarm(*teleportVfx, 2);
}

void TeleportJump::Update() {
  if (!IsJumping() && !GetGameObject().GetComponent<PowerUpController>()) Engine::GameObject::Destroy(&GetGameObject());
}

bool TeleportJump::Step() {
  const double elapsed = Engine::Time::TimeSinceStart() - _startedAt;
  // The flag limits the teleport to one call per jump, however many steps run before the arrival.
  if (!_moved && elapsed >= DepartSeconds) {
    _hero->Teleport(_destination);
    _moved = true;
  }
  // Both delays count from the start, so the arrival is due at 0.4 s; a first step at 0.5 s moves
  // the hero and finishes at once.
  if (!_moved || elapsed < DepartSeconds + ArriveSeconds) return false;
  if (teleportVfx) Kiv::VuvivOre::VfxController::Play(*teleportVfx, _destination);
  _hero = nullptr;
  _routine = 0;
  return true;
}

} // namespace Gameplay::PowerUps
