/*
 * Registers the home scene's builder, which gives the context its chapter config while the object
 * is inactive, activates it, and only then builds the home UI and starts the home music.
 */
#include "content/config/ConfigAssets.h"
#include "content/home/HomeUi.h"
#include "content/run/MusicLoop.h"
#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "frame/flow/HomeContext.h"
#include "home/ChapterConfigData.h"

namespace Content {

void RegisterHomeScene() {
  Engine::SceneManager::Register("HomeScene", [](Engine::Scene&) {
    Engine::GameObject* go = Engine::GameObject::Create("HomeContext", nullptr, false);
    go->AddComponent<Home::HomeContext>()->chapterConfigData = &ConfigAssets().Get<Home::ChapterConfigData>("chapters");
    go->SetActive(true);
    BuildHomeUi();
    PlayMusicLoop(HomeMusic());
  });
}

} // namespace Content
