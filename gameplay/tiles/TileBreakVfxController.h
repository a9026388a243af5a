#pragma once
#include "engine/core/Component.h"
#include "gameplay/tiles/TileBreakInfo.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

// The dust burst of a breaking tile or deposit, tinted per kind.
class TileBreakVfxController : public Engine::Component {
public:
  // Editor-set.
  Engine::ParticleSystem* mainParticle = nullptr;

  void SetInfo(const TileBreakInfo& tileBreakInfo);
};

} // namespace Gameplay
