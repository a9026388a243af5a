#pragma once
#include "gameplay/cave/MapGenInfo.h"

namespace Gameplay {

// Fills the run's cave maps once, at the start of the run.
class IMapGenerator {
public:
  virtual ~IMapGenerator() = default;
  virtual void Generate(const MapGenInfo& mapGenInfo) = 0;
};

} // namespace Gameplay
