#pragma once
#include "engine/core/Component.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class ParticleSystem;
class Template;
} // namespace Engine

namespace Kiv::VuvivOre {

// The root of a visual effect template. The scene's effect manager plays its particle systems
// and takes the instance back once they have all finished, unless ManualDestroy is set.
class VfxController : public Engine::Component {
public:
  // Editor-set. Empty: every particle system in the hierarchy, found when first activated.
  std::vector<Engine::ParticleSystem*> particles;
  bool ManualDestroy = false; // the owner calls Remove

  const std::vector<Engine::ParticleSystem*>& Particles() const { return particles; }
  // Playing, or particles still alive.
  bool AnyAlive() const;

  // Set-up of an instance before its particle systems start (a colour, a size).
  using Prepare = std::function<void(VfxController&)>;

  // An instance of vfxTemplate (whose root has a VfxController) playing at position, prepared
  // first when prepare is given.
  static VfxController* Play(const Engine::Template& vfxTemplate, const glm::vec3& position,
                             const Prepare& prepare = {});
  // Back to the pool.
  void Remove();

  void Awake() override;
};

} // namespace Kiv::VuvivOre
