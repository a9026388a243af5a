#pragma once
#include "engine/core/Component.h"

namespace Gameplay {

class EnemyController;

// Strikes again while it stays against what it struck: every attackInterval seconds of game
// time it lets go of its contacts for a frame, so the collision manager counts the touch anew.
// Without it an enemy that reached the camp would stand there for good after one blow, and an
// unattended camp could never fall.
class AttackRepeatBehavior final : public Engine::Component {
public:
  // Editor-set.
  EnemyController* enemyController = nullptr;
  float attackInterval = 1.0f;

  void OnEnable() override;
  void Update() override;

private:
  float _sinceRelease = 0.0f;
  bool _released = false;
};

} // namespace Gameplay
