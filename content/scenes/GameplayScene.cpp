#include "content/config/ConfigAssets.h"
#include "content/icons/GameIcons.h"
#include "content/run/CampBody.h"
#include "content/run/CampBounds.h"
#include "content/run/CampGrass.h"
#include "content/run/CampLooks.h"
#include "content/run/DefendZone.h"
#include "content/run/DigCameraFit.h"
#include "content/run/DigDebugOptions.h"
#include "content/run/DigStartup.h"
#include "content/run/EnemyField.h"
#include "content/run/GameplayScreens.h"
#include "content/run/MusicLoop.h"
#include "content/run/PowerUpUi.h"
#include "content/run/ResourceHud.h"
#include "content/scenes/SceneSwitch.h"
#include "content/scenes/Scenes.h"
#include "content/templates/combat/CombatTemplates.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/tiles/TileScene.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "frame/flow/GameplayContext.h"
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/powerups/PowerUpConfigData.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManager.h"
#include "gameplay/waves/WaveConfigData.h"
#include "lib/currency/CurrencyConfigData.h"
#include "lib/input/JoystickPicture.h"
#include "lib/input/SingleJoystick.h"

namespace Content {
namespace {
using Engine::GameObject;
using Kiv::Config::ConfigRegistry;

Gameplay::CaveGenerator& BuildContext(const ConfigRegistry& assets) {
  GameObject* root = GameObject::Create("GameplayContext", nullptr, false);
  auto* generator = root->AddComponent<Gameplay::CaveGenerator>();
  generator->settings = assets.Get<Gameplay::CaveGeneratorSettings>("cave");
  auto* context = root->AddComponent<Gameplay::GameplayContext>();
  context->caveGenerator = generator;
  context->gameplayConfigData = &assets.Get<Gameplay::GameplayConfigData>("gameplay");
  context->tileResourceConfigData = &assets.Get<Gameplay::TileResourceConfigData>("cave");
  context->tileConfigData = &assets.Get<Gameplay::TileConfigData>("tiles");
  context->heroData = &assets.Get<Gameplay::HeroData>("hero");
  context->pickUpConfigData = &assets.Get<Gameplay::PickUpConfigData>("pickups");
  context->powerUpConfigData = &assets.Get<Gameplay::PowerUps::PowerUpConfigData>("powerups");
  context->waveConfigData = &assets.Get<Gameplay::WaveConfigData>("waves");
  root->SetActive(true);
  return *generator;
}

void BuildDigStartup(const ConfigRegistry& assets) {
  GameObject* go = GameObject::Create("DigStartup", nullptr, false);
  auto* startup = go->AddComponent<DigStartup>();
  startup->mapSize = *assets.All<Gameplay::Data::MapData>().front();
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(startup);
  go->SetActive(true);
}

void BuildTileManager(const ConfigRegistry& assets) {
  GameObject* go = GameObject::Create("TileManager", nullptr, false);
  auto* tiles = go->AddComponent<Gameplay::TileManager>();
  ConfigureTileManager(*tiles, assets);
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(tiles).Add<Gameplay::IOpenCells>(tiles);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(tiles);
  go->SetActive(true);
}

// The dig view: the real camera with its brain, and the virtual camera that follows the hero.
void BuildCameras(Engine::Transform& hero) {
  GameObject* go = GameObject::Create("MainCamera", nullptr, false);
  auto* camera = go->AddComponent<Engine::Camera>();
  camera->fieldOfView = 55.0f;
  camera->backgroundColor = {0.52f, 0.74f, 0.92f, 1.0f};
  auto* brain = go->AddComponent<Engine::CameraBrain>();
  brain->SetFieldOfViewSink([camera](float fov) { camera->fieldOfView = fov; });
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(camera);
  go->SetActive(true);

  GameObject* dig = GameObject::Create("DigCamera", nullptr, false);
  auto* vcam = dig->AddComponent<Engine::VirtualCamera>();
  vcam->priority = 10;
  vcam->fieldOfView = 55.0f;
  vcam->followOffset = {0.0f, -0.8f, -12.0f};
  vcam->followDamping = {0.25f, 0.25f, 0.0f};
  vcam->SetFollow(&hero);
  auto* fit = dig->AddComponent<DigCameraFit>();
  fit->virtualCamera = vcam;
  fit->baseDistance = -vcam->followOffset.z;
  dig->AddComponent<Kiv::Injection::AutoBinder>()->Add(vcam, Gameplay::InjectConstant::MainCamera);
  dig->SetActive(true);
  hero.GetGameObject().AddComponent<Kiv::Injection::AutoBinder>()->Add(&hero, Gameplay::InjectConstant::CameraTarget);
}

// The joystick (world input under the UI) and the plain HUD with the power-up bar.
void BuildControls(const ConfigRegistry& assets) {
  GameObject* canvasObject = GameObject::Create("GameplayCanvas", nullptr, false);
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->referenceResolution = {1280.0f, 720.0f};
  Engine::RectTransform::Of(*canvasObject);

  GameObject* hudObject = GameObject::Create("ResourceLabel", &canvasObject->GetTransform());
  auto& rect = Engine::RectTransform::Of(*hudObject);
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
  rect.anchoredPosition = {24.0f, -20.0f};
  rect.sizeDelta = {900.0f, 48.0f};
  auto* label = hudObject->AddComponent<Engine::Label>();
  label->fontSize = 30.0f;
  label->bold = true;
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->alignment = Engine::TextAnchor::MiddleLeft;
  auto* hud = hudObject->AddComponent<ResourceHud>();
  hud->label = label;
  hud->currencies = &assets.Get<Gameplay::Data::CurrencyConfigData>("currencies");
  hudObject->AddComponent<Kiv::Injection::AutoInjector>()->Add(hud);
  BuildPowerUpBar(canvasObject->GetTransform());

  GameObject* stickObject = GameObject::Create("SingleJoystick", nullptr, false);
  auto* stick = stickObject->AddComponent<Kiv::Inputs::SingleJoystick>();
  stick->SetUIJoystick(&Kiv::Inputs::CreateJoystickPicture(canvasObject->GetTransform()));
  stickObject->AddComponent<Kiv::Injection::AutoBinder>()->Add(stick);
  stickObject->SetActive(true);
  canvasObject->SetActive(true);
}
} // namespace

void RegisterGameplayScene() {
  Engine::SceneManager::Register("GameplayScene", [](Engine::Scene&) {
    const ConfigRegistry& assets = ConfigAssets();
    GameIcons::Ensure();
    Gameplay::CaveGenerator& generator = BuildContext(assets);
    BuildDigStartup(assets);
    SetUpDigLighting();
    BuildCampLooks();
    BuildCampBounds();
    BuildCampGrass();
    Engine::Templates::Get(HeroTemplateNames::PickUpManager).Clone();
    BuildTileManager(assets);
    BuildControls(assets);
    BuildGameplayScreens();
    AddCombatManagers();
    BuildCampBody();
    BuildEnemyField();

    GameObject* hero = Engine::Templates::Get(HeroTemplateNames::Hero).Build();
    hero->GetTransform().SetPosition({0.0f, 1.2f, 0.0f});
    BuildCameras(hero->GetTransform());
    hero->SetActive(true);
    GameObject* drop = Engine::Templates::Get(HeroTemplateNames::DropArea).Build();
    drop->GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    drop->SetActive(true);
    BuildDefendZone();

    PlayMusicLoop(RunMusic());
    GameObject* debug = GameObject::Create("DebugOptions", nullptr, false);
    auto* options = debug->AddComponent<DigDebugOptions>();
    options->generator = &generator;
    debug->AddComponent<Kiv::Injection::AutoInjector>()->Add(options);
    debug->SetActive(true);
    GameObject::Create("Back")->AddComponent<SceneSwitch>()->back = "HomeScene";
  });
}

} // namespace Content
