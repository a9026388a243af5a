#pragma once
#include "engine/core/Component.h"

namespace Gameplay {

class EnemyController;
class IUnitHp;

// Dies of its own first hit: the unit it struck takes the hit first, in the same frame.
class KamikazeBehavior final : public Engine::Component {
public:
  // Editor-set.
  EnemyController* enemyController = nullptr;

  void Awake() override;

private:
  void OnAttack();

  IUnitHp* _unitHp = nullptr;
};

} // namespace Gameplay
