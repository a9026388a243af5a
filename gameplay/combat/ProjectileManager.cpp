/*
 * Takes a projectile from launch to reuse. Create gets one from the pool, wires its impact effect
 * and enters it in the fight; FixedUpdate moves the live ones, and LateUpdate picks out those no
 * longer active for Recycle, which undoes what Create set up. The two lists must change together,
 * since a projectile and its impact token are matched by index alone.
 */
#include "gameplay/combat/ProjectileManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "lib/feedback/VfxController.h"

#include <stdexcept>

namespace Gameplay {

namespace {
constexpr size_t ReservedProjectiles = 256;
}

void ProjectileManager::Awake() {
  _activeProjectiles.reserve(ReservedProjectiles);
  _impactTokens.reserve(ReservedProjectiles);
  // Zero or less skips prewarming; cast to size_t, a negative count would become a huge one.
  if (prewarmPerTemplate <= 0) return;
  for (const Engine::Template* source : prewarmTemplates)
    if (source) _pool.Prewarm(*source, static_cast<size_t>(prewarmPerTemplate));
}

void ProjectileManager::OnDestroy() {
  _pool.Clear();
  _activeProjectiles.clear();
  _impactTokens.clear();
}

ProjectileController& ProjectileManager::Create(const ProjectileInfo& info) {
  if (!info.Template) throw std::invalid_argument("A projectile needs a template");
  ProjectileController& projectile = *_pool.Get(*info.Template);
  projectile.GetTransform().SetPosition(info.Origin);
  _impactTokens.push_back(projectile.OnImpact.Subscribe([](ProjectileController& p) { PlayImpact(p); }));
  _activeProjectiles.push_back(&projectile);
  projectile.Initialize(info);
  if (projectile.launchVfx) Kiv::VuvivOre::VfxController::Play(*projectile.launchVfx, info.Origin);
  if (_damageCollisionManager && projectile.body) _damageCollisionManager->Register(*projectile.body);
  return projectile;
}

void ProjectileManager::PlayImpact(ProjectileController& projectile) {
  if (projectile.impactVfx)
    Kiv::VuvivOre::VfxController::Play(*projectile.impactVfx, projectile.GetTransform().Position());
}

void ProjectileManager::FixedUpdate() {
  const float dt = Engine::Time::FixedDeltaTime();
  // Going by index from the end tolerates a launch during Step: the list may reallocate, and the
  // newcomer waits for the next physics step.
  for (size_t i = _activeProjectiles.size(); i-- > 0;) _activeProjectiles[i]->Step(dt);
}

void ProjectileManager::LateUpdate() {
  for (size_t i = _activeProjectiles.size(); i-- > 0;) {
    if (_activeProjectiles[i]->IsActive()) continue;
    ProjectileController& projectile = *_activeProjectiles[i];
    const Engine::EventToken token = _impactTokens[i];
    // Entries after i were checked already, so closing the gap skips none: with 5 live and index 3
    // removed, the old index 4 moves to 3 and the loop goes on to 2.
    _activeProjectiles.erase(_activeProjectiles.begin() + std::ptrdiff_t(i));
    _impactTokens.erase(_impactTokens.begin() + std::ptrdiff_t(i));
    Recycle(projectile, token);
  }
}

void ProjectileManager::ClearProjectiles() {
  for (size_t i = 0; i < _activeProjectiles.size(); ++i) Recycle(*_activeProjectiles[i], _impactTokens[i]);
  _activeProjectiles.clear();
  _impactTokens.clear();
}

void ProjectileManager::Recycle(ProjectileController& projectile, Engine::EventToken impactToken) {
  // A reused projectile is subscribed again in Create, so a handler left here would play its
  // impact effect twice.
  projectile.OnImpact.Unsubscribe(impactToken);
  projectile.Disable();
  if (_damageCollisionManager && projectile.body) _damageCollisionManager->Unregister(*projectile.body);
  _pool.Put(&projectile);
}

} // namespace Gameplay
