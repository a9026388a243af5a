/*
 * Registers the boot scene's builder, which makes the context object first and then the boot
 * manager, kept inactive until its injector has been given it.
 */
#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "frame/AutoInjector.h"
#include "frame/flow/BootContext.h"
#include "frame/flow/BootManager.h"

namespace Content {

void RegisterBootScene() {
  Engine::SceneManager::Register(BootSceneName, [](Engine::Scene&) {
    Engine::GameObject::Create("BootContext")->AddComponent<Gameplay::BootContext>();
    Engine::GameObject* manager = Engine::GameObject::Create("BootManager", nullptr, false);
    auto* boot = manager->AddComponent<Gameplay::BootManager>();
    manager->AddComponent<Kiv::Injection::AutoInjector>()->Add(boot);
    manager->SetActive(true);
  });
}

} // namespace Content
