#include "lib/feedback/VfxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxController.h"

#include <algorithm>

namespace Kiv::VuvivOre {

VfxManager& VfxManager::Instance() {
  if (!_instance) _instance = Engine::GameObject::Create("VfxManager")->AddComponent<VfxManager>();
  return *_instance;
}

VfxController* VfxManager::Create(const Engine::Template& vfxTemplate, const glm::vec3& position,
                                  const VfxController::Prepare& prepare) {
  VfxController* instance = _pool.Get(vfxTemplate);
  instance->GetTransform().SetPosition(position);
  if (prepare) prepare(*instance);
  // Systems that played on activation did so where the instance last was: start them afresh.
  for (Engine::ParticleSystem* system : instance->Particles()) {
    system->Stop(true);
    system->Play();
  }
  _activeVfx.emplace_back(instance);
  return instance;
}

void VfxManager::Remove(VfxController& instance) {
  auto it = std::find(_activeVfx.begin(), _activeVfx.end(), &instance);
  if (it == _activeVfx.end()) {
    Engine::Log::Warning("VfxManager: '{}' is not an active effect", instance.GetGameObject().Name());
    return;
  }
  _activeVfx.erase(it);
  _pool.Put(&instance);
}

void VfxManager::Update() {
  for (size_t i = _activeVfx.size(); i-- > 0;) {
    VfxController* instance = _activeVfx[i].Get();
    if (!instance) {
      _activeVfx.erase(_activeVfx.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!instance->ManualDestroy && !instance->AnyAlive()) Remove(*instance);
  }
}

void VfxManager::OnDestroy() {
  _activeVfx.clear();
  _pool.Clear();
  if (_instance == this) _instance = nullptr;
}

} // namespace Kiv::VuvivOre
