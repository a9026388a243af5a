#pragma once
#include "engine/core/Component.h"
#include "gameplay/cave/IntVec2.h"

#include <vector>

namespace Content {

// Stands in for the run driver until it lands: when created, it generates the run's cave
// (before the tile manager starts) and sets the hero's base stats.
class DigStartup final : public Engine::Component {
public:
  int width = 40;
  int height = 120;
  // Cells that must hold a deposit: the first find is a few seconds of digging away.
  std::vector<Gameplay::IntVec2> forcedResources{{0, -2}};

  void Awake() override;
};

} // namespace Content
