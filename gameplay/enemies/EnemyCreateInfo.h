#pragma once
#include <optional>

namespace Engine {
class Transform;
}

namespace Gameplay {

struct EnemyData;

// A request for one enemy, as the wave manager makes it.
struct EnemyCreateInfo {
  const Gameplay::EnemyData* EnemyData = nullptr;
  // What it goes after; may be none.
  Engine::Transform* Target = nullptr;
  // Absent: the kind's BaseHp.
  std::optional<float> Hp;
  // Absent: 1.
  std::optional<float> AttackPowerMultiplier;
};

} // namespace Gameplay
