#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/combat/ProjectileController.h"
#include "gameplay/combat/ProjectileInfo.h"
#include "lib/toolbox/TemplatePool.h"

#include <span>
#include <vector>

namespace Gameplay {

class DamageCollisionManager;

// Owns every live projectile: clones them from pools, steps them all in one loop each physics
// step, puts them in the fight, plays their effects and recycles the stopped ones after the
// frame's updates.
class ProjectileManager final : public Engine::Component {
  KIV_INJECTABLE(ProjectileManager);

public:
  // Editor-set: projectiles cloned per template when the manager wakes, so the first volleys
  // clone nothing.
  std::vector<const Engine::Template*> prewarmTemplates;
  int prewarmPerTemplate = 64;

  // Launches one projectile.
  ProjectileController& Create(const ProjectileInfo& info);
  // Recycles every live projectile at once.
  void ClearProjectiles();
  // In creation order.
  std::span<ProjectileController* const> ActiveProjectiles() const { return _activeProjectiles; }

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  void Recycle(ProjectileController& projectile, Engine::EventToken impactToken);
  static void PlayImpact(ProjectileController& projectile);

  DamageCollisionManager* _damageCollisionManager = nullptr;
  Kiv::Toolbox::TemplatePool<ProjectileController> _pool;
  std::vector<ProjectileController*> _activeProjectiles;
  std::vector<Engine::EventToken> _impactTokens; // beside _activeProjectiles, index for index
};

KIV_INJECT_POINTS(ProjectileManager, void, KIV_INJECT(_damageCollisionManager));

} // namespace Gameplay
