#include "content/home/HomeUi.h"
#include "content/run/MusicLoop.h"
#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "frame/flow/HomeContext.h"

namespace Content {

void RegisterHomeScene() {
  Engine::SceneManager::Register("HomeScene", [](Engine::Scene&) {
    Engine::GameObject::Create("HomeContext")->AddComponent<Home::HomeContext>();
    BuildHomeUi();
    PlayMusicLoop(HomeMusic());
  });
}

} // namespace Content
