/*
 * Registers the builder of the digging scene and holds the helpers that make its context, tile
 * manager, start area and HUD. The builder runs top to bottom: config and icons, the context with
 * the cave generator, the camp, the managers, then hero, waves, upgrades and run driver. Objects
 * that need wiring are created inactive, given their components, data, binder and injector, and
 * only then activated. Keep that pattern when adding one, and mind the order of the calls, since
 * later steps take the generator, turret and hero made by earlier ones.
 */
#include "content/config/ConfigAssets.h"
#include "content/icons/GameIcons.h"
#include "content/run/CampBody.h"
#include "content/run/CampBounds.h"
#include "content/run/CampGrass.h"
#include "content/run/CampLayout.h"
#include "content/run/CampLooks.h"
#include "content/run/DigDebugOptions.h"
#include "content/run/EnemyField.h"
#include "content/run/MusicLoop.h"
#include "content/run/ObjectiveUi.h"
#include "content/run/PowerUpUi.h"
#include "content/run/RunCameras.h"
#include "content/run/RunDriver.h"
#include "content/run/WaveCycle.h"
#include "content/scenes/Scenes.h"
#include "content/templates/combat/CombatTemplates.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/tiles/TileScene.h"
#include "content/upgrades/UpgradeAreas.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "frame/flow/GameplayContext.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/powerups/PowerUpConfigData.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "gameplay/waves/WaveConfigData.h"

namespace Content {
namespace {
using Engine::GameObject;
using Kiv::Config::ConfigRegistry;

// Puts the generator and the context on one object and hands the generator back, because the debug
// options need it at the end of the build. The context keeps plain pointers to the configs, so the
// registry has to outlive the scene.
Gameplay::CaveGenerator& BuildContext(const ConfigRegistry& assets) {
  GameObject* root = GameObject::Create("GameplayContext", nullptr, false);
  auto* generator = root->AddComponent<Gameplay::CaveGenerator>();
  generator->settings = assets.Get<Gameplay::CaveGeneratorSettings>("cave");
  auto* context = root->AddComponent<Gameplay::GameplayContext>();
  context->caveGenerator = generator;
  context->gameplayConfigData = &assets.Get<Gameplay::GameplayConfigData>("gameplay");
  // The same "cave" key as the generator's settings above, but asked for as another type, so name
  // and type together pick the asset.
  context->tileResourceConfigData = &assets.Get<Gameplay::TileResourceConfigData>("cave");
  context->tileConfigData = &assets.Get<Gameplay::TileConfigData>("tiles");
  context->heroData = &assets.Get<Gameplay::HeroData>("hero");
  context->pickUpConfigData = &assets.Get<Gameplay::PickUpConfigData>("pickups");
  context->powerUpConfigData = &assets.Get<Gameplay::PowerUps::PowerUpConfigData>("powerups");
  context->waveConfigData = &assets.Get<Gameplay::WaveConfigData>("waves");
  context->campData = &assets.Get<Gameplay::CampData>("camp");
  root->SetActive(true);
  return *generator;
}

void BuildTileManager(const ConfigRegistry& assets) {
  GameObject* go = GameObject::Create("TileManager", nullptr, false);
  auto* tiles = go->AddComponent<Gameplay::TileManager>();
  ConfigureTileManager(*tiles, assets);
  // Bound twice, as itself and as IOpenCells, so users of the interface need not know the tile
  // manager.
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(tiles).Add<Gameplay::IOpenCells>(tiles);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(tiles);
  go->SetActive(true);
}

// Where the hero starts, bound for the teleport that brings it back.
void BuildStartArea() {
  GameObject* go = GameObject::Create("StartArea", nullptr, false);
  go->GetTransform().SetPosition(CampLayout::StartArea);
  // Bound under an id, because the type Transform alone would not say which transform is meant.
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(&go->GetTransform(), Gameplay::InjectConstant::StartArea);
  go->SetActive(true);
}

// The HUD's canvas for the one widget that is no screen of the frame: the power-up bar, which
// the mode switch shows while digging.
void BuildHud() {
  GameObject* go = GameObject::Create("GameplayHud", nullptr, false);
  go->AddComponent<Engine::Canvas>()->referenceResolution = {1280.0f, 720.0f};
  Engine::RectTransform::Of(*go);
  BuildPowerUpBar(go->GetTransform());
  go->SetActive(true);
}
} // namespace

// The lambda captures nothing and fetches its assets when it runs, so registering the scene builds
// none of it.
void RegisterGameplayScene() {
  Engine::SceneManager::Register("GameplayScene", [](Engine::Scene&) {
    const ConfigRegistry& assets = ConfigAssets();
    GameIcons::Ensure();
    Gameplay::CaveGenerator& generator = BuildContext(assets);
    SetUpDigLighting();
    BuildCampLooks();
    BuildCampBounds();
    BuildCampGrass();
    Engine::Templates::Get(HeroTemplateNames::PickUpManager).Clone();
    BuildTileManager(assets);
    BuildObjectiveManager(assets);
    BuildHud();
    AddCombatManagers();
    BuildCampBody();
    BuildEnemyField();
    GameObject& turret = AddTurret(CampLayout::Turret);
    turret.SetActive(true);

    BuildStartArea();
    // The template is built, moved to the start area and given its cameras before it is activated,
    // so its components first wake at the right place. The drop area below follows the same order.
    GameObject* hero = Engine::Templates::Get(HeroTemplateNames::Hero).Build();
    hero->GetTransform().SetPosition(CampLayout::StartArea);
    BuildRunCameras(hero->GetTransform());
    hero->SetActive(true);
    GameObject* drop = Engine::Templates::Get(HeroTemplateNames::DropArea).Build();
    drop->GetTransform().SetPosition(CampLayout::DropArea);
    drop->SetActive(true);
    BuildWaveCycle();
    BuildUpgradeAreas(assets);
    // The run driver is built while the arguments are evaluated, so it exists before the hum is
    // added. The hero template must carry a HeroController, as the result is dereferenced
    // unchecked.
    AddJetpackHum(*hero->GetComponent<Gameplay::HeroController>(), BuildRunDriver(assets, turret));

    // After the enemy field, which pins its bars on the scene's first canvas.
    BuildObjectiveProgress();
    PlayMusicLoop(RunMusic());
    GameObject* debug = GameObject::Create("DebugOptions", nullptr, false);
    auto* options = debug->AddComponent<DigDebugOptions>();
    options->generator = &generator;
    debug->AddComponent<Kiv::Injection::AutoInjector>()->Add(options);
    debug->SetActive(true);
  });
}

} // namespace Content
