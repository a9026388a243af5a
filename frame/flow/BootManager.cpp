/*
 * Hands the injected backend a callback that loads the home scene.
 */
#include "frame/flow/BootManager.h"

#include "engine/core/SceneManager.h"

namespace Gameplay {

void BootManager::OnReady() {
  _pyrrel->Initialize([] { Engine::SceneManager::LoadScene("HomeScene"); });
}

} // namespace Gameplay
