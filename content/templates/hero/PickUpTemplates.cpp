#include "content/templates/hero/PickUpTemplates.h"

#include "content/config/GameConfig.h"
#include "content/templates/hero/HeroLayers.h"
#include "content/templates/hero/HeroLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/SphereCollider.h"
#include "frame/AutoInjector.h"
#include "gameplay/pickups/PickUpController.h"

namespace Content {
namespace {
constexpr float GemRadius = 0.17f;

void BuildPickUp(Engine::GameObject& root, const GemLook& look) {
  const GameConfig::PickUpSettings& settings = GameConfig::Get().pickUpSettings;
  root.SetLayer(PickUpLayer());
  root.AddComponent<Engine::SphereCollider>()->SetRadius(GemRadius);
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetMass(settings.bodyMass);
  body->SetDrag(settings.drag);
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotationX |
                       Engine::RigidbodyConstraints::FreezeRotationY);
  auto* pickUp = root.AddComponent<Gameplay::PickUpController>();
  pickUp->body = body;
  pickUp->springStrength = settings.springStrength;
  pickUp->damper = settings.damper;
  pickUp->ropeAnchor = settings.ropeAnchor;
  pickUp->shakeScaleTarget = AddGemLook(root, look);
  pickUp->spring = root.AddComponent<Engine::SpringJoint>();
  pickUp->spring->SetEnabled(false);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(pickUp);
}
} // namespace

bool IsPickUpTemplate(std::string_view name) {
  for (const GemLook& look : GemLooks)
    if (name == look.Name) return true;
  return false;
}

const char* PickUpTemplateNamesHint() { return "a pick-up template such as \"CopperOrePickUp\""; }

void RegisterPickUpTemplates() {
  EnsureHeroLayers();
  for (const GemLook& look : GemLooks)
    Engine::Templates::Register(look.Name, [&look](Engine::GameObject& root) { BuildPickUp(root, look); });
}

} // namespace Content
