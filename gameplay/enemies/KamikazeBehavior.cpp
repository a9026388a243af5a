#include "gameplay/enemies/KamikazeBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/enemies/EnemyController.h"

#include <stdexcept>

namespace Gameplay {

void KamikazeBehavior::Awake() {
  _unitHp = GetTransform().Root()->GetGameObject().GetComponent<IUnitHp>();
  if (!enemyController || !_unitHp) throw std::logic_error("KamikazeBehavior needs its enemy and a health on its root");
  // The enemy and its behaviours live and die together, so the subscription is never undone.
  enemyController->OnAttack.Subscribe([this] { OnAttack(); });
}

void KamikazeBehavior::OnAttack() { _unitHp->ApplyDamage(DamageInfo{&GetTransform(), _unitHp->Hp()}); }

} // namespace Gameplay
