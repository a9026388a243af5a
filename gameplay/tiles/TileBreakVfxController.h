#pragma once
#include "gameplay/tiles/TileBreakInfo.h"
#include "lib/feedback/VfxController.h"

#include <cstddef>

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

// The dust burst of a breaking tile or deposit, tinted per kind.
class TileBreakVfxController : public Kiv::VuvivOre::VfxController {
public:
  // Editor-set.
  Engine::ParticleSystem* mainParticle = nullptr;

  void SetInfo(const TileBreakInfo& tileBreakInfo);

  // Plays the burst template at a position in the given colour; a template without a
  // TileBreakVfxController at its root plays uncoloured.
  static void Play(const Engine::Template& vfxTemplate, const glm::vec3& position, const TileBreakInfo& tileBreakInfo);
  // Fills the pool with as many bursts as can play at once (a bomb's ring of tiles and their
  // deposits), so breaking tiles never allocates; cheap once done.
  static void Prewarm(const Engine::Template& vfxTemplate);
  static constexpr size_t ReservedBursts = 64;
};

} // namespace Gameplay
