/*
 * Builds gem pick-ups by assembling collider, rigidbody, look, controller and spring on one root
 * object. A single builder serves all the GemLooks entries, and the same table supplies the names
 * given to the configuration registry, so a new entry reaches both. Mass and drag are read inside
 * the builder, so the configuration must be loaded before a builder runs.
 */
#include "content/templates/hero/PickUpTemplates.h"

#include "content/config/ConfigAssets.h"
#include "content/templates/hero/HeroLayers.h"
#include "content/templates/hero/HeroLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "frame/AutoInjector.h"
#include "gameplay/pickups/PickUpBodySettings.h"
#include "gameplay/pickups/PickUpController.h"

namespace Content {
namespace {
constexpr float GemRadius = 0.17f;

void BuildPickUp(Engine::GameObject& root, const GemLook& look) {
  const auto& settings = ConfigAssets().Get<Gameplay::PickUpBodySettings>("pickups");
  root.SetLayer(PickUpLayer());
  root.AddComponent<Engine::SphereCollider>()->SetRadius(GemRadius);
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetMass(settings.bodyMass);
  body->SetDrag(settings.drag);
  // The gem can slide in the x-y plane and roll about z, but cannot leave the plane or tip over.
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotationX |
                       Engine::RigidbodyConstraints::FreezeRotationY);
  auto* pickUp = root.AddComponent<Gameplay::PickUpController>();
  pickUp->body = body;
  pickUp->settings = settings;
  pickUp->shakeScaleTarget = AddGemLook(root, look);
  pickUp->spring = root.AddComponent<Engine::SpringJoint>();
  // The spring starts off, so a new pick-up hangs on nothing until something enables it.
  pickUp->spring->SetEnabled(false);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(pickUp);
}
} // namespace

void AddPickUpTemplateNames(Kiv::Config::ConfigRegistry& registry) {
  for (const GemLook& look : GemLooks) registry.Emplace<PickUpTemplateName>(look.Name);
}

void RegisterPickUpTemplates() {
  EnsureHeroLayers();
  // The lambda refers to an element of the constexpr GemLooks array, which lives as long as the
  // program, so it may run late.
  for (const GemLook& look : GemLooks)
    Engine::Templates::Register(look.Name, [&look](Engine::GameObject& root) { BuildPickUp(root, look); });
}

} // namespace Content
