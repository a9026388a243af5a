#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "lib/feedback/VfxController.h"
#include "lib/toolbox/TemplatePool.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace Kiv::VuvivOre {

// Plays the scene's visual effects from pools, one per template, and takes each instance back
// on the first frame after all its particles have died. Made on first use in each scene.
class VfxManager : public Engine::Component {
public:
  static VfxManager& Instance();
  static bool HasInstance() { return _instance != nullptr; }

  // Takes an instance from the pool, places and prepares it, then starts its systems afresh.
  VfxController* Create(const Engine::Template& vfxTemplate, const glm::vec3& position,
                        const VfxController::Prepare& prepare = {});
  // Makes count instances of a template at load and plays each once, so that many can play at
  // the same time in play without allocating; asking again for no more does nothing.
  void Prewarm(const Engine::Template& vfxTemplate, size_t count);
  // Back to the pool; an instance that is not out is reported and left alone.
  void Remove(VfxController& instance);
  size_t ActiveCount() const { return _activeVfx.size(); }
  const Kiv::Toolbox::TemplatePool<VfxController>& Pool() const { return _pool; }

  void Update() override;
  void OnDestroy() override;

private:
  static inline VfxManager* _instance = nullptr;
  Kiv::Toolbox::TemplatePool<VfxController> _pool;
  // Handles: an owner may destroy a manual effect outright instead of removing it.
  std::vector<Engine::Handle<VfxController>> _activeVfx;
  std::vector<std::pair<const Engine::Template*, size_t>> _prewarmed;
};

} // namespace Kiv::VuvivOre
