#pragma once
#include "gameplay/combat/TeamData.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Gameplay {

// One launch, as a shooter hands it to the projectile manager.
struct ProjectileInfo {
  // Its root carries a ProjectileController.
  const Engine::Template* Template = nullptr;
  glm::vec3 Origin{0.0f};
  // Unit length, or zero (the projectile then stops at its first step).
  glm::vec3 Direction{0.0f};
  float AttackPower = 0.0f;
  // Hits it may make; 0 and 1 both mean one.
  int32_t PassThroughCount = 0;
  Gameplay::TeamData TeamData = Gameplay::TeamData::Player;
  Engine::Transform* Owner = nullptr;
};

} // namespace Gameplay
