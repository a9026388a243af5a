#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routines.h"

#include <glm/vec3.hpp>

namespace Engine {
class Template;
}

namespace Gameplay {
class HeroController;
}

namespace Gameplay::PowerUps {

// One teleport's way home: a flash where the hero stands, the hero (and the load it carries)
// moved to the destination 0.3 s of game time later, and a flash there 0.1 s after. It sits
// beside the teleport power-up on the same object, which stays when the last charge is used;
// the steps run as a routine of the hero. Once the power-up is spent and the jump over, the
// object goes.
class TeleportJump final : public Engine::Component {
public:
  static constexpr float DepartSeconds = 0.3f;
  static constexpr float ArriveSeconds = 0.1f;

  // Editor-set, optional.
  const Engine::Template* teleportVfx = nullptr;

  void Jump(HeroController& hero, const glm::vec3& destination);
  bool IsJumping() const { return _hero != nullptr; }

  void Awake() override;
  void Update() override;

private:
  bool Step();

  HeroController* _hero = nullptr;
  glm::vec3 _destination{0.0f};
  double _startedAt = 0.0;
  bool _moved = false;
  Engine::RoutineId _routine = 0;
};

} // namespace Gameplay::PowerUps
