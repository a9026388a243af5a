/*
 * Passes the shake on to the scene's CameraShakeManager, which is created if none exists yet.
 */
#include "lib/feedback/CameraShakeData.h"

#include "lib/feedback/CameraShakeManager.h"

namespace Kiv::VuvivOre {

void CameraShakeData::Shake(Engine::VirtualCamera* camera) const {
  CameraShakeManager::Instance().Shake(*this, camera);
}

} // namespace Kiv::VuvivOre
