/*
 * Lends out pooled effect instances and takes them back. Create draws one from the pool and lists
 * it in _activeVfx; Update scans that list and hands finished effects to Remove, which drops the
 * entry and returns the instance to the pool. Prewarm fills the pool ahead of time without listing
 * its instances as active.
 */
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

void VfxManager::Prewarm(const Engine::Template& vfxTemplate, size_t count) {
  auto done =
      std::find_if(_prewarmed.begin(), _prewarmed.end(), [&](const auto& p) { return p.first == &vfxTemplate; });
  // Asking for 5 after 8 returns here, while asking for 8 after 5 takes 8 at once and records 8.
  if (done != _prewarmed.end() && done->second >= count) return;
  std::vector<VfxController*> taken;
  taken.reserve(count);
  // All are taken before the first is put back; returning each at once would let the pool hand out
  // the same instance again.
  for (size_t i = 0; i < count; ++i) taken.push_back(_pool.Get(vfxTemplate));
  // A system sizes its particle buffer on its first play.
  for (VfxController* instance : taken)
    for (Engine::ParticleSystem* system : instance->Particles()) {
      system->Play();
      system->Stop(true);
    }
  for (VfxController* instance : taken) _pool.Put(instance);
  if (done != _prewarmed.end())
    done->second = count;
  else
    _prewarmed.emplace_back(&vfxTemplate, count);
  // The room needed is the sum over the templates: 8 of one and 5 of another reserve 13 entries.
  size_t total = 0;
  for (const auto& p : _prewarmed) total += p.second;
  _activeVfx.reserve(total);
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
  // Going from the back keeps the indices still to be visited valid when Remove or the erase below
  // takes out entry i.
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
