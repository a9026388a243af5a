/*
 * Builds the object enemies strike at the camp, with its collider, health, collision registration
 * and hit feedback, and a separate floor object beneath the battlefield. The health component is
 * the hub: it holds the collider, the feedback points to it, and the binder and injector are both
 * given it. Fields are wired by hand first, the injection lists follow, and the object is switched
 * on last.
 */
#include "content/run/CampBody.h"

#include "content/run/CampLayout.h"
#include "content/templates/Layers.h"
#include "content/templates/Looks.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/combat/CombatTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Meshes.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/camp/CampHitFeedback.h"
#include "gameplay/combat/CollisionRegister.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/CameraShakeData.h"

namespace Content {
namespace {
using Engine::GameObject;

constexpr float PostSpacing = 0.75f;
constexpr const char* FloorLayerName = "BattlefieldFloor";

Kiv::Audio::AudioData& CampHitSound() {
  // Statics keep one address for the whole run, so the feedback can hold plain pointers to the
  // sound and the shake.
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
  // A length of 60 at 0.75 spacing gives 80 posts; a remainder shorter than one spacing would stay
  // bare at the +x end.
  const int posts = static_cast<int>(size.x / PostSpacing);
  for (int i = 0; i < posts; ++i) {
    const float x = -0.5f * size.x + (static_cast<float>(i) + 0.5f) * PostSpacing;
    // The remainder runs 0, 2, 1 and repeats, so a palisade 2 high gets posts of 1.8, 2.2 and 2.0;
    // deriving each centre from h keeps their feet level.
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
  // Every layer is set, not just the units', so no pairing left at another value lets the floor
  // touch something else.
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(floor, layer, layer == unit);
  go->SetLayer(floor);
  const float nearZ = -1.0f;
  const float farZ = CampLayout::BattlefieldFarZ + 20.0f;
  // From z -1 to 80 the box is 81 long and centred at 39.5; a height of 1 about y 0 puts its top
  // face at 0.5, the ground's level.
  go->GetTransform().SetPosition({0.0f, 0.0f, 0.5f * (nearZ + farZ)});
  go->AddComponent<Engine::BoxCollider>()->SetSize({400.0f, 1.0f, farZ - nearZ});
}

} // namespace

void BuildCampBody() {
  // Stays inactive until the end, so the components come alive with their fields and injection
  // lists filled.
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
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(camp);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(camp).Add(registration);
  go->SetActive(true);
}

} // namespace Content
