#pragma once
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/TileCountObjectiveController.h"

#include <string>

namespace Gameplay {

// Break a share of the cave's walkable cells.
class TileCountObjectiveData final : public ObjectiveDataOf<TileCountObjectiveController> {
public:
  float normalizedCount = 0.25f;

  std::string GetDescription() const override;
};

} // namespace Gameplay
