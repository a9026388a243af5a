#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "lib/feedback/VfxController.h"
#include "lib/toolbox/TemplatePool.h"

#include <glm/vec3.hpp>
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
};

} // namespace Kiv::VuvivOre
