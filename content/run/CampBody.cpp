#include "content/run/CampBody.h"

#include "content/home/UiBuild.h"
#include "content/run/CampLayout.h"
#include "content/run/HealthBarUpgradeRefresh.h"
#include "content/templates/Layers.h"
#include "content/templates/Looks.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/combat/CombatTemplates.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Meshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/CampHitFeedback.h"
#include "gameplay/combat/CollisionRegister.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/CameraShakeData.h"
#include "lib/ui/HealthSliderBar.h"

#include <stdexcept>

namespace Content {
namespace {
using Engine::GameObject;

constexpr float PostSpacing = 0.75f;
constexpr const char* FloorLayerName = "BattlefieldFloor";

Kiv::Audio::AudioData& CampHitSound() {
  static Kiv::Audio::AudioData data("CampHit");
  static Kiv::Audio::AudioData& made = MakeSound(data, "hit", 0.7f, 0.6f, 0.75f);
  return made;
}

const Kiv::VuvivOre::CameraShakeData& CampHitShake() {
  static const Kiv::VuvivOre::CameraShakeData shake{1.2f, 0.25f};
  return shake;
}

// Sharpened logs side by side with two rails behind them, along the palisade's length.
void AddPalisadeLooks(Engine::Transform& camp) {
  static const auto log = Lit({0.5f, 0.34f, 0.2f, 1});
  static const auto tip = Lit({0.62f, 0.45f, 0.28f, 1});
  static const auto rail = Lit({0.36f, 0.24f, 0.14f, 1});
  const glm::vec3 size = CampLayout::PalisadeSize;
  const int posts = static_cast<int>(size.x / PostSpacing);
  for (int i = 0; i < posts; ++i) {
    const float x = -0.5f * size.x + (static_cast<float>(i) + 0.5f) * PostSpacing;
    const float h = size.y * (0.9f + 0.1f * static_cast<float>((i * 5 + 3) % 3));
    Box("Post", &camp, {x, -0.5f * size.y + 0.5f * h, 0.0f}, {0.6f, h, 0.5f}, log);
    Box("PostTip", &camp, {x, -0.5f * size.y + h + 0.2f, 0.0f}, {0.6f, 0.4f, 0.5f}, tip, Engine::Meshes::Cone());
  }
  for (float y : {-0.45f, 0.45f}) Box("Rail", &camp, {0.0f, y * size.y, 0.3f}, {size.x, 0.18f, 0.12f}, rail);
}

// The ground enemies land on when they come down beside the palisade, from under the camp
// out past the far line. Its layer meets only the units' and is not one the fight's queries
// see, so touching it is no attack.
void AddBattlefieldFloor() {
  GameObject* go = GameObject::Create("BattlefieldFloor");
  const int floor = EnsureLayer(FloorLayerName);
  const int unit = Engine::Layers::NameToLayer(CombatLayerNames::Unit);
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(floor, layer, layer == unit);
  go->SetLayer(floor);
  const float nearZ = -1.0f;
  const float farZ = CampLayout::BattlefieldFarZ + 20.0f;
  go->GetTransform().SetPosition({0.0f, 0.0f, 0.5f * (nearZ + farZ)});
  go->AddComponent<Engine::BoxCollider>()->SetSize({400.0f, 1.0f, farZ - nearZ});
}

// The bar under the resource balances in the screen's top left corner, with the camp's
// health in figures.
void AddCampHealthBar(Gameplay::CampHealthController& camp) {
  auto* canvas = Engine::SceneManager::FindObjectOfType<Engine::Canvas>(true);
  if (!canvas) throw std::logic_error("The camp's health bar needs the scene's canvas");
  Engine::RectTransform& root = UiBuild::Node(canvas->GetTransform(), "CampHealthBar");
  root.anchorMin = root.anchorMax = root.pivot = {0.0f, 1.0f};
  root.anchoredPosition = {24.0f, -74.0f};
  root.sizeDelta = {320.0f, 32.0f};
  Engine::Slider& slider = AddHealthSlider(root.GetTransform(), {0.35f, 0.85f, 0.35f, 1.0f}, 10.0f);
  Engine::Label& caption =
      UiBuild::Text(root.GetTransform(), "CAMP", 20.0f, {1, 1, 1, 1}, true, Engine::TextAnchor::MiddleLeft);
  caption.Rect().Stretch().sizeDelta = {-28.0f, 0.0f};
  Engine::Label& figures =
      UiBuild::Text(root.GetTransform(), "", 20.0f, {1, 1, 1, 1}, true, Engine::TextAnchor::MiddleRight);
  figures.Rect().Stretch().sizeDelta = {-28.0f, 0.0f};
  auto* bar = root.GetGameObject().AddComponent<Kiv::UI::HealthSliderBar>();
  bar->slider = &slider;
  bar->healthText = &figures;
  bar->Initialize(camp);
  auto* refresh = root.GetGameObject().AddComponent<HealthBarUpgradeRefresh>();
  refresh->bar = bar;
  root.GetGameObject().AddComponent<Kiv::Injection::AutoInjector>()->Add(refresh);
}
} // namespace

void BuildCampBody() {
  GameObject* go = GameObject::Create("Camp", nullptr, false);
  go->SetLayer(Engine::Layers::NameToLayer(CombatLayerNames::Unit));
  go->GetTransform().SetPosition(CampLayout::PalisadeCentre);
  auto* body = go->AddComponent<Engine::BoxCollider>();
  body->SetSize(CampLayout::PalisadeSize);
  auto* camp = go->AddComponent<Gameplay::CampHealthController>();
  camp->bodyCollider = body;
  auto* registration = go->AddComponent<Gameplay::CollisionRegister>();
  registration->body = body;
  auto* feedback = go->AddComponent<Gameplay::CampHitFeedback>();
  feedback->camp = camp;
  feedback->hitSound = &CampHitSound();
  feedback->hitShake = &CampHitShake();
  AddPalisadeLooks(go->GetTransform());
  AddBattlefieldFloor();
  AddCampHealthBar(*camp);
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(camp);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(camp).Add(registration);
  go->SetActive(true);
}

} // namespace Content
