/*
 * Wires the hero, its ropes, the drop area and the pick-up manager together from physics, looks,
 * sounds and gameplay components. BuildHero works in order of need: the body, the controller that
 * uses it, then carrying, view and drill, which point back at the controller. The binder and
 * injector come last, listing components that already exist. RegisterHeroTemplates prepares the
 * layers and then registers the builders, while AddJetpackHum makes a separate object directly,
 * without a template.
 */
#include "content/templates/hero/HeroTemplates.h"

#include "content/config/ConfigAssets.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/hero/HeroLayers.h"
#include "content/templates/hero/HeroLooks.h"
#include "content/templates/hero/HeroSounds.h"
#include "content/templates/hero/PickUpTemplates.h"
#include "content/templates/tiles/DrillTemplate.h"
#include "content/templates/tiles/TileLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/hero/DrillAimController.h"
#include "gameplay/hero/DropAreaController.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/hero/HeroLeanController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/hero/HeroViewController.h"
#include "gameplay/hero/JetpackSettings.h"
#include "gameplay/hero/JetpackSfxController.h"
#include "gameplay/hero/PickUpRopeController.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/powerups/HeroPowerUpController.h"
#include "gameplay/powerups/PowerUpSelectorPayout.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/tiles/DrillController.h"

namespace Content {
namespace {
using Engine::GameObject;

// The collider's size, set apart from the model's, so a change to the looks does not alter how the
// hero fits through gaps.
constexpr float HeroRadius = 0.3f;
constexpr float HeroHeight = 0.86f;
// Where the ropes leave the hero: its belt.
constexpr glm::vec3 RopeOrigin{0.0f, -0.22f, 0.0f};
constexpr glm::vec3 PadSize{2.6f, 0.16f, 1.0f};
// As wide as the pad but far taller, so the hero is noticed while still hovering above it.
constexpr glm::vec3 DropZoneSize{2.6f, 2.4f, 1.2f};

// The jetpack's own looping source: its pitch and volume follow the flight.
Engine::AudioSource* AddHum(GameObject& root) {
  // Must come before the clip is fetched by name below.
  RegisterSounds();
  auto* source = root.AddComponent<Engine::AudioSource>();
  source->SetClip(Engine::AudioClips::Get("jetpack_hum"));
  // Only prepared here; starting it and changing its sound are left to the controller that
  // receives the source.
  source->SetLoop(true);
  source->SetOutputGroup(Engine::AudioMixer::FindGroup("Sfx"));
  return source;
}

Engine::Rigidbody* AddHeroBody(GameObject& root) {
  root.SetLayer(HeroLayer());
  auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
  capsule->SetRadius(HeroRadius);
  capsule->SetHeight(HeroHeight);
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(ConfigAssets().Get<Gameplay::HeroData>("hero").baseMass);
  // Holds the hero in the x-y plane and stops collisions from spinning it; the model is turned
  // separately, below the root.
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotation);
  return body;
}

// Gives the hero what it needs to pick up, rope and drop ore. The controller keeps pointers, so
// the hero's components must live as long as it does; the sounds are statics and outlast it.
Gameplay::HeroPickUpController* AddCarrying(GameObject& root, Gameplay::HeroController& hero, Engine::Rigidbody& body) {
  auto* carry = root.AddComponent<Gameplay::HeroPickUpController>();
  carry->heroController = &hero;
  carry->body = &body;
  // These two fields take layer masks, whereas SetLayer takes a plain index, hence the Bit
  // conversion.
  carry->layer = Engine::Layers::Bit(PickUpLayer());
  carry->tileLayer = Engine::Layers::Bit(TileLayer());
  carry->ropeTemplate = &Engine::Templates::Get(HeroTemplateNames::PickUpRope);
  carry->pickUpSfx = &GrabSound();
  carry->dropSfx = &DropSound();
  carry->acquireAllSfx = &DeliverSound();
  return carry;
}

// Puts the animator, view and lean on the model rather than the root, so leaning and animating the
// picture does not tilt the collider.
void AddView(GameObject& root, Gameplay::HeroController& hero, Gameplay::HeroPickUpController& carry) {
  const HeroModelParts parts = AddHeroModel(root);
  GameObject& model = parts.Model->GetGameObject();
  auto* animator = model.AddComponent<Engine::Animator>();
  auto* view = model.AddComponent<Gameplay::HeroViewController>();
  view->heroController = &hero;
  view->heroPickUpController = &carry;
  view->animator = animator;
  view->mouthRenderer = parts.Mouth;
  view->bodyRenderer = parts.Body;
  view->sweatVfx = parts.Sweat;
  view->grabVfx = parts.GrabBurst;
  view->dropVfx = parts.DropBurst;
  view->grabFeedback = &GrabFeedback();
  view->dropFeedback = &DropFeedback();
  view->dropAllFeedback = &DeliverFeedback();
  auto* lean = model.AddComponent<Gameplay::HeroLeanController>();
  // The view and the lean share one animator.
  lean->animator = animator;
  lean->model = parts.Model;
}

// The cave's drill, with our cone on its picture, turned outwards as it moves.
Gameplay::DrillController* AddAimedDrill(GameObject& root, Gameplay::HeroController& hero) {
  const DrillParts drill = AddDrill(root, hero);
  auto* aim = drill.Drill->AddComponent<Gameplay::DrillAimController>();
  aim->drill = &drill.Drill->GetTransform();
  // Hung under the drill's picture, while the aim controller itself sits on the drill object.
  aim->bit = AddDrillBit(drill.Picture->GetGameObject());
  return drill.Controller;
}

void BuildHero(GameObject& root) {
  Engine::Rigidbody* body = AddHeroBody(root);
  auto* hero = root.AddComponent<Gameplay::HeroController>();
  hero->body = body;
  Gameplay::HeroPickUpController* carry = AddCarrying(root, *hero, *body);
  AddView(root, *hero, *carry);
  Gameplay::DrillController* drill = AddAimedDrill(root, *hero);
  auto* powerUps =
      GameObject::Create("PowerUps", &root.GetTransform())->AddComponent<Gameplay::PowerUps::HeroPowerUpController>();
  // Where the carried count floats, over the hero's head.
  GameObject* carryInfo = GameObject::Create("CarrySizeInfoTarget", &root.GetTransform());
  carryInfo->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
  // Offers these components to others. The transform is bound with an id, because its type alone
  // would not tell it from any other transform.
  root.AddComponent<Kiv::Injection::AutoBinder>()->Add(hero).Add(carry).Add(powerUps).Add(
      &carryInfo->GetTransform(), Gameplay::InjectConstant::CarrySizeInfoTarget);
  // The drill is injected but not bound, and the power-up controller is bound but not injected
  // here.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(hero).Add(carry).Add(drill);
}

void BuildRope(GameObject& root) {
  // A local position, so the rope starts at the belt when it is placed under the hero.
  root.GetTransform().SetLocalPosition(RopeOrigin);
  auto* rope = root.AddComponent<Gameplay::PickUpRopeController>();
  rope->lineRenderer = AddRopeLook(root);
}

void BuildDropArea(GameObject& root) {
  root.SetLayer(DropAreaLayer());
  auto* zone = root.AddComponent<Engine::BoxCollider>();
  // A trigger, so the hero can fly into the zone instead of bumping against it.
  zone->SetIsTrigger(true);
  zone->SetSize(DropZoneSize);
  // Raised by half its height, so the zone spans y = 0 to 2.4 and stands on the root's origin.
  zone->SetCenter({0.0f, DropZoneSize.y * 0.5f, 0.0f});
  auto* area = root.AddComponent<Gameplay::DropAreaController>();
  // Keeps the inactive sparkle that the pad's looks return, for the controller to switch on.
  area->collectFX = AddDropPadLook(root, PadSize);
  root.AddComponent<Kiv::Injection::AutoBinder>()->Add(area);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(area);
}

void BuildPickUpManager(GameObject& root) {
  auto* manager = root.AddComponent<Gameplay::PickUpManager>();
  manager->pickUpConfigData = &ConfigAssets().Get<Gameplay::PickUpConfigData>("pickups");
  auto* selector = root.AddComponent<Gameplay::PowerUps::PowerUpSelectorPayout>();
  // The manager reaches the payout through this pointer, so both sit on the same object and share
  // its lifetime.
  manager->powerUpPayout = selector;
  root.AddComponent<Kiv::Injection::AutoBinder>()->Add(manager);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(manager).Add(selector);
}
} // namespace

// Keeps the addresses of hero and modes, so both must outlive the returned object, which has no
// parent to be destroyed with.
GameObject& AddJetpackHum(Gameplay::HeroController& hero, const Gameplay::IGameModeSource& modes) {
  // Created inactive so that the controller does not wake before its fields are filled; SetActive
  // below starts it.
  GameObject* go = GameObject::Create("JetpackHum", nullptr, false);
  auto* sfx = go->AddComponent<Gameplay::JetpackSfxController>();
  sfx->gameModeSource = &modes;
  sfx->heroController = &hero;
  sfx->source = AddHum(*go);
  sfx->settings = ConfigAssets().Get<Gameplay::JetpackSettings>("hero");
  go->SetActive(true);
  return *go;
}

// Layers come first because the builders assign them, and the rope is registered before the hero,
// whose builder fetches it.
void RegisterHeroTemplates() {
  EnsureHeroLayers();
  RegisterPickUpTemplates();
  Engine::Templates::Register(HeroTemplateNames::PickUpRope, BuildRope);
  Engine::Templates::Register(HeroTemplateNames::Hero, BuildHero);
  Engine::Templates::Register(HeroTemplateNames::DropArea, BuildDropArea);
  Engine::Templates::Register(HeroTemplateNames::PickUpManager, BuildPickUpManager);
}

} // namespace Content
