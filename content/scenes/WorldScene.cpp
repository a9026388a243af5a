#include "content/scenes/SceneSwitch.h"
#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "frame/flow/WorldContext.h"

namespace Content {

// The world-map prototype, reached only with --scene: its context until its map lands.
void RegisterWorldScene() {
  Engine::SceneManager::Register("WorldScene", [](Engine::Scene&) {
    Engine::GameObject::Create("WorldContext")->AddComponent<World::WorldContext>();
    Engine::GameObject::Create("Back")->AddComponent<SceneSwitch>()->back = "HomeScene";
  });
}

} // namespace Content
