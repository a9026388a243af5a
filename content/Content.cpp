#include "content/Content.h"

#include "engine/core/SceneManager.h"

namespace Content {

void RegisterAll(const Settings&) {
  Engine::SceneManager::Register(BootSceneName, [](Engine::Scene&) { Engine::SceneManager::LoadScene("HomeScene"); });
  Engine::SceneManager::Register("HomeScene", [](Engine::Scene&) {});
  Engine::SceneManager::Register("GameplayScene", [](Engine::Scene&) {});
}

} // namespace Content
