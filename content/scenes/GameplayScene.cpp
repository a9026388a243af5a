#include "content/config/GameConfig.h"
#include "content/scenes/SceneSwitch.h"
#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "frame/flow/GameplayContext.h"
#include "gameplay/cave/CaveGenerator.h"

namespace Content {

void RegisterGameplayScene(const Settings&) {
  Engine::SceneManager::Register("GameplayScene", [](Engine::Scene&) {
    const GameConfig& config = GameConfig::Get();
    Engine::GameObject* root = Engine::GameObject::Create("GameplayContext", nullptr, false);
    auto* generator = root->AddComponent<Gameplay::CaveGenerator>();
    config.ApplyTo(*generator);
    auto* context = root->AddComponent<Gameplay::GameplayContext>();
    context->caveGenerator = generator;
    context->gameplayConfigData = &config.gameplay;
    context->tileResourceConfigData = &config.tileResources;
    root->SetActive(true);

    auto* back = Engine::GameObject::Create("Back")->AddComponent<SceneSwitch>();
    back->back = "HomeScene";
  });
}

} // namespace Content
