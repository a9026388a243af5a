#include "content/run/RunCameras.h"

#include "content/run/CampLayout.h"
#include "content/run/DigCameraFit.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/run/CameraBlendCompleteNotifier.h"
#include "gameplay/run/FpsCameraController.h"
#include "gameplay/run/InjectConstant.h"

#include <glm/gtc/quaternion.hpp>

namespace Content {
namespace {
using Engine::GameObject;
using Gameplay::InjectConstant;

constexpr float FieldOfView = 55.0f;
// Where the turret's shots fly: far enough down the battlefield that the aim and the shots
// agree on what is hit.
constexpr float AimDistance = 25.0f;
// The turret's rest: a little down, at the middle of the battlefield's near half.
constexpr float DefendRestPitch = -8.0f;

void BuildBrain() {
  GameObject* go = GameObject::Create("MainCamera", nullptr, false);
  auto* camera = go->AddComponent<Engine::Camera>();
  camera->fieldOfView = FieldOfView;
  camera->backgroundColor = {0.52f, 0.74f, 0.92f, 1.0f};
  auto* brain = go->AddComponent<Engine::CameraBrain>();
  brain->SetFieldOfViewSink([camera](float fov) { camera->fieldOfView = fov; });
  brain->customBlends = {
      {"IntroCamera", "DigCamera", {Engine::BlendStyle::EaseInOut, 2.5f}},
      {Engine::CustomBlend::AnyCamera, "DefendCamera", {Engine::BlendStyle::EaseInOut, 1.2f}},
      {"DefendCamera", Engine::CustomBlend::AnyCamera, {Engine::BlendStyle::EaseInOut, 1.0f}},
  };
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(camera);
  go->SetActive(true);
}

// A mode's camera and the notifier that tells when it shows on its own, both under id.
Engine::VirtualCamera& AddModeCamera(const char* name, const char* id) {
  GameObject* go = GameObject::Create(name, nullptr, false);
  auto* vcam = go->AddComponent<Engine::VirtualCamera>();
  vcam->fieldOfView = FieldOfView;
  auto* notifier = go->AddComponent<Gameplay::Utils::CameraBlendCompleteNotifier>();
  notifier->virtualCamera = vcam;
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(vcam, id).Add(notifier, id);
  return *vcam;
}

// The camp from well back and a little above, with the cave's first rows under it; it
// outranks the dig camera until the intro switches it off.
void BuildIntro() {
  GameObject* go = GameObject::Create("IntroCamera", nullptr, false);
  auto* vcam = go->AddComponent<Engine::VirtualCamera>();
  vcam->priority = 20;
  vcam->fieldOfView = FieldOfView;
  go->GetTransform().SetPosition({0.0f, 5.0f, -19.0f});
  go->GetTransform().LookAt({0.0f, 0.5f, 0.0f});
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(vcam, InjectConstant::IntroCamera);
  go->SetActive(true);
}

void BuildDig(Engine::Transform& hero) {
  Engine::VirtualCamera& vcam = AddModeCamera("DigCamera", InjectConstant::MainCamera);
  vcam.followOffset = {0.0f, -0.8f, -12.0f};
  vcam.followDamping = {0.25f, 0.25f, 0.0f};
  GameObject& go = vcam.GetGameObject();
  auto* fit = go.AddComponent<DigCameraFit>();
  fit->virtualCamera = &vcam;
  fit->baseDistance = -vcam.followOffset.z;
  go.SetActive(true);
  hero.GetGameObject().AddComponent<Kiv::Injection::AutoBinder>()->Add(&hero, InjectConstant::CameraTarget);
}

void BuildDefend() {
  GameObject* orbit = GameObject::Create("FpsOrbit");
  orbit->GetTransform().SetPositionAndRotation(
      CampLayout::DefendEye, glm::angleAxis(glm::radians(-DefendRestPitch), glm::vec3(1.0f, 0.0f, 0.0f)));
  GameObject* aimPoint = GameObject::Create("FpsAimPoint", &orbit->GetTransform());
  aimPoint->GetTransform().SetLocalPosition({0.0f, 0.0f, AimDistance});
  aimPoint->AddComponent<Kiv::Injection::AutoBinder>()->Add(&aimPoint->GetTransform(), InjectConstant::FpsCameraTarget);

  Engine::VirtualCamera& vcam = AddModeCamera("DefendCamera", InjectConstant::DefendCamera);
  vcam.fieldOfView = 60.0f;
  vcam.GetTransform().SetPosition(CampLayout::DefendEye);
  vcam.SetLookAt(&aimPoint->GetTransform());
  vcam.GetGameObject().SetActive(true);

  GameObject* go = GameObject::Create("FpsCameraController", nullptr, false);
  auto* aim = go->AddComponent<Gameplay::FpsCameraController>();
  aim->orbitTarget = &orbit->GetTransform();
  aim->pitchConstraints = {-25.0f, 20.0f};
  aim->yawConstraints = {-85.0f, 85.0f};
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(aim);
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(aim);
  go->SetActive(true);
}

} // namespace

void BuildRunCameras(Engine::Transform& hero) {
  BuildBrain();
  BuildIntro();
  BuildDig(hero);
  BuildDefend();
}

} // namespace Content
