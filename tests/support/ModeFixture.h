/*
 * Builds the objects the mode switch acts on, without loading a scene, and steps them at a fixed
 * 60 frames a second. SetUp binds the pieces in the injection container, and the aim controller
 * and the manager are filled from those bindings, so binding has to come before injection. A test
 * switches modes through Manager() or EnterProtect(), lets time pass with Frames(), then reads the
 * outcome from the screens and the objects' active flags. The container is shared through
 * Instance(), while the bound config and frame are members of the fixture.
 */
#pragma once
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/AutoInjector.h"
#include "frame/InjectionContainer.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hud/CrosshairScreen.h"
#include "gameplay/powerups/PowerUpBar.h"
#include "gameplay/run/CameraBlendCompleteNotifier.h"
#include "gameplay/run/FpsCameraController.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/tutorial/ProtectTutorialScreen.h"
#include "gameplay/waves/DefendAreaController.h"
#include "lib/input/SingleJoystick.h"
#include "lib/ui/UIFrame.h"

#include <gtest/gtest.h>
#include <string>

namespace RunTests {

using Gameplay::InjectConstant;
using Gameplay::Utils::CameraBlendCompleteNotifier;

// The pieces the mode switch turns on and off, as plain objects: a brain on the real camera
// with a half-second blend, the main and defend cameras with their notifiers, the hero, the
// stick, the turret, the defend zone, the aim controller and a frame with the crosshair and
// the protect hint.
class ModeTest : public ::testing::Test {
protected:
  static constexpr float FrameSeconds = 1.0f / 60.0f;
  // The blend's length in frames, which SetUp turns into 30 * 1/60 = 0.5 seconds. Waits are
  // written in terms of it, so a change here moves the blend and the waits together.
  static constexpr int BlendFrames = 30;

  void SetUp() override {
    Engine::Runtime::Reset();
    config.actionCameraSensitivity = 100.0f;
    // Bound under its interface, since that is the type the gameplay code asks for; the address is
    // that of the fixture's own member.
    Injector().Bind<Gameplay::IGameplayConfig>(&config);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<Engine::Camera>();
    brain = cameraObject->AddComponent<Engine::CameraBrain>();
    brain->defaultBlend = {Engine::BlendStyle::Linear, BlendFrames * FrameSeconds};
    Injector().Bind(camera);

    mainCamera = AddCamera("MainCamera", InjectConstant::MainCamera, {0, 0, -10});
    defendCamera = AddCamera("DefendCamera", InjectConstant::DefendCamera, {0, 5, 0});

    hero = Engine::GameObject::Create("Hero")->AddComponent<Gameplay::HeroController>();
    Injector().Bind(hero);
    joystick = Engine::GameObject::Create("Stick")->AddComponent<Kiv::Inputs::SingleJoystick>();
    Injector().Bind(joystick);
    turret = Engine::GameObject::Create("Turret")->AddComponent<Gameplay::ShootController>();
    Injector().Bind(turret);
    defendZone = Engine::GameObject::Create("DefendZone")->AddComponent<Gameplay::DefendAreaController>();
    Injector().Bind(defendZone);
    powerUpBar = Engine::GameObject::Create("PowerUpBar")->AddComponent<Gameplay::PowerUps::PowerUpBar>();
    Injector().Bind(powerUpBar);

    orbit = &Engine::GameObject::Create("Orbit")->GetTransform();
    orbit->SetPosition({0, 5, 0});
    // Created inactive so that the orbit target and the injected fields are in place before the
    // controller first becomes active.
    Engine::GameObject* aimObject = Engine::GameObject::Create("Aim", nullptr, false);
    aim = aimObject->AddComponent<Gameplay::FpsCameraController>();
    aim->orbitTarget = orbit;
    Injector().Inject(aim);
    aimObject->SetActive(true);
    Injector().Bind(aim);

    BuildFrame();
    Injector().Bind(&frame);
  }
  void TearDown() override {
    // Lifts the pointer first, so a test that ends in the middle of a press does not leave it held
    // for the next one.
    Engine::Input::InjectPointerUp(0, {0, 0});
    // gtest calls TearDown before it destroys the members, so config, settings and frame still
    // exist while the runtime is reset.
    Engine::Runtime::Reset();
  }

  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(FrameSeconds);
  }

  // The manager, ready (every point filled) unless told otherwise.
  Gameplay::GameModeManager& Manager() {
    // Made on the first call rather than in SetUp, so a test can still alter the config or the
    // pieces before the manager is injected. Later calls return the same one.
    if (!manager) {
      manager = Engine::GameObject::Create("GameModeManager")->AddComponent<Gameplay::GameModeManager>();
      Injector().Inject(manager);
    }
    return *manager;
  }
  // Dig, then Protect once the dig camera shows: the turret is armed after the blend.
  void EnterProtect() {
    Manager().Change(Gameplay::GameMode::Dig);
    // Two frames more than the blend: 32 / 60 is about 0.53 seconds against 0.5, so the blend is
    // over before the next change.
    Frames(BlendFrames + 2);
    Manager().Change(Gameplay::GameMode::Protect);
    Frames(BlendFrames + 2);
  }
  bool CrosshairOpen() { return frame.Get<Gameplay::UI::CrosshairScreen>().IsOpened(); }
  bool HintOpen() { return frame.Get<Gameplay::UI::ProtectTutorialScreen>().IsOpened(); }
  // Looks at the object's own flag; the pieces made in SetUp have no parent.
  static bool Active(const Engine::Component* c) { return c->GetGameObject().ActiveSelf(); }

  Gameplay::GameplayConfigData config;
  Kiv::UiFramework::UIFrame frame;
  Kiv::UiFramework::UISettingsData settings;
  // The pointers from here on are borrowed: the components belong to their game objects and must
  // not be used after TearDown resets the runtime.
  Engine::Camera* camera = nullptr;
  Engine::CameraBrain* brain = nullptr;
  Engine::VirtualCamera* mainCamera = nullptr;
  Engine::VirtualCamera* defendCamera = nullptr;
  Gameplay::HeroController* hero = nullptr;
  Kiv::Inputs::SingleJoystick* joystick = nullptr;
  Gameplay::ShootController* turret = nullptr;
  Gameplay::DefendAreaController* defendZone = nullptr;
  Gameplay::PowerUps::PowerUpBar* powerUpBar = nullptr;
  Engine::Transform* orbit = nullptr;
  Gameplay::FpsCameraController* aim = nullptr;
  Gameplay::GameModeManager* manager = nullptr;

private:
  Engine::VirtualCamera* AddCamera(const std::string& name, const char* id, glm::vec3 position) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* vcam = go->AddComponent<Engine::VirtualCamera>();
    auto* notifier = go->AddComponent<CameraBlendCompleteNotifier>();
    notifier->virtualCamera = vcam;
    // Both cameras have the same type, so the id tells their bindings apart. The notifier can
    // share its camera's id because it is bound as a different type.
    Injector().Bind(vcam, id);
    Injector().Bind(notifier, id);
    return vcam;
  }
  void BuildFrame() {
    // Settings refer to templates, not to live objects, so the templates are registered anew in
    // each SetUp, after the runtime reset.
    settings.CanvasRoot =
        &Engine::Templates::Register("Canvas", [](Engine::GameObject& root) { root.AddComponent<Engine::Canvas>(); });
    const Engine::Template& crosshair = Engine::Templates::Register(
        "Crosshair", [](Engine::GameObject& root) { root.AddComponent<Gameplay::UI::CrosshairScreen>(); });
    const Engine::Template& hint = Engine::Templates::Register("Hint", [](Engine::GameObject& root) {
      auto* screen = root.AddComponent<Gameplay::UI::ProtectTutorialScreen>();
      // The frame makes this screen from its template, out of the fixture's reach, so the template
      // carries an injector for it. That is why SetUp binds the pieces before it builds the frame.
      root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
    });
    settings.screens = {Kiv::UiFramework::UIScreenConfigData::For<Gameplay::UI::CrosshairScreen>(crosshair),
                        Kiv::UiFramework::UIScreenConfigData::For<Gameplay::UI::ProtectTutorialScreen>(hint)};
    frame.Initialize(settings, camera);
  }
};

} // namespace RunTests
