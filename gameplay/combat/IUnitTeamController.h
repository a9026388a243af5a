#pragma once
#include "gameplay/combat/TeamData.h"

namespace Gameplay {

// The unit's team; every body registered with the collision manager has one on its root.
class IUnitTeamController {
public:
  virtual ~IUnitTeamController() = default;

  virtual Gameplay::TeamData TeamData() const = 0;
};

} // namespace Gameplay
