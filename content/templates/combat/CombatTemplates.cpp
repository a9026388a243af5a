/*
 * Describes the turret, its projectile and the managers of the fight as templates, each filled in
 * by a Build function. RegisterCombatTemplates names the layers and registers the builders;
 * AddCombatManagers and AddTurret then make the objects. The builders find one another's templates
 * by name, so registration has to come before anything is made. Settings come from ConfigAssets,
 * and looks, effects and sound from the combat helpers.
 */
#include "content/templates/combat/CombatTemplates.h"

#include "content/config/ConfigAssets.h"
#include "content/templates/Layers.h"
#include "content/templates/combat/CombatLooks.h"
#include "content/templates/combat/CombatVfx.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/combat/DamageCollisionManager.h"
#include "gameplay/combat/ProjectileController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/combat/WeaponController.h"
#include "gameplay/combat/WeaponViewController.h"
#include "lib/feedback/FeedbackData.h"

namespace Content {
namespace {
using Engine::GameObject;

// Used for both the collider and the looks, so the slug is drawn as large as the sphere that hits.
constexpr float ProjectileRadius = 0.15f;
// Turret projectiles alive at once at the shipped rate and lifetime, with room to spare.
constexpr int PrewarmedProjectiles = 32;

const Kiv::VuvivOre::FeedbackData& ShotFeedback() {
  // Static because the weapon's view keeps only its address.
  static const Kiv::VuvivOre::FeedbackData feedback{Engine::HapticPreset::LightImpact};
  return feedback;
}

void BuildManagers(GameObject& root) {
  auto* collisions = root.AddComponent<Gameplay::DamageCollisionManager>();
  collisions->layerMasks = Engine::Layers::MaskOf(CombatLayerNames::Unit);
  auto* projectiles = root.AddComponent<Gameplay::ProjectileManager>();
  // Get is used for the turret's projectile, which is registered alongside this template; the
  // enemies' shot goes through Find and a null check, since it may not be registered.
  projectiles->prewarmTemplates = {&Engine::Templates::Get(CombatTemplateNames::TurretProjectile)};
  // The fliers' shots too, where enemies are registered.
  if (const Engine::Template* shot = Engine::Templates::Find(EnemyEffectNames::Projectile))
    projectiles->prewarmTemplates.push_back(shot);
  projectiles->prewarmPerTemplate = PrewarmedProjectiles;
  root.AddComponent<Kiv::Injection::AutoBinder>()->Add(collisions).Add(projectiles);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(projectiles);
}

void BuildProjectile(GameObject& root) {
  root.SetLayer(EnsureLayer(CombatLayerNames::Projectile));
  auto* body = root.AddComponent<Engine::SphereCollider>();
  body->SetRadius(ProjectileRadius);
  body->SetIsTrigger(true);
  // Must run before the trail is fetched below, as this call is what adds the TrailRenderer.
  AddProjectileLooks(root, ProjectileRadius);
  auto* controller = root.AddComponent<Gameplay::ProjectileController>();
  controller->settings = ConfigAssets().Get<Gameplay::ProjectileSettings>("turretProjectile");
  controller->body = body;
  controller->trail = root.GetComponent<Engine::TrailRenderer>();
  controller->impactVfx = &Engine::Templates::Get(CombatTemplateNames::ProjectileImpactVfx);
}

void BuildTurret(GameObject& root) {
  TurretLooks looks = AddTurretLooks(root);
  auto* weapon = looks.Weapon->AddComponent<Gameplay::WeaponController>();
  weapon->settings = ConfigAssets().Get<Gameplay::WeaponSettings>("turret");
  // One direction, the muzzle. As it hangs under the head and the barrel, shots follow both the
  // aim and the recoil.
  weapon->directions = {looks.Muzzle};
  weapon->projectile = &Engine::Templates::Get(CombatTemplateNames::TurretProjectile);
  auto* view = looks.Weapon->AddComponent<Gameplay::WeaponViewController>();
  view->weaponController = weapon;
  view->shootFeedback = &ShotFeedback();
  view->shootVfx = &Engine::Templates::Get(CombatTemplateNames::MuzzleFlashVfx);
  view->muzzleFlashRoot = looks.Muzzle;
  view->shakeScaleTarget = looks.Barrel;
  view->shootAudioData = &ShotSound();
  // Weapon and trigger have separate injectors, because the trigger sits on a child that is
  // enabled at its own time.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(weapon);
  // The trigger on a child of its own: switching it off between defences leaves the turret in view.
  GameObject* controls = GameObject::Create("TurretControls", &root.GetTransform());
  auto* turret = controls->AddComponent<Gameplay::ShootController>();
  turret->weaponController = weapon;
  turret->sightMask = Engine::Layers::MaskOf(CombatLayerNames::Unit);
  controls->AddComponent<Kiv::Injection::AutoInjector>()->Add(turret);
}
} // namespace

// Templates are registered after those their builders fetch with Get: the effects first, then the
// projectile, then the turret and the managers.
void RegisterCombatTemplates() {
  // The masks above look the Unit layer up by name without claiming it, so it must be named before
  // they are built. If layers 8 and 9 are still unnamed, Unit takes 8 and Projectile 9.
  EnsureLayer(CombatLayerNames::Unit);
  EnsureLayer(CombatLayerNames::Projectile);
  Engine::Templates::Register(CombatTemplateNames::MuzzleFlashVfx, BuildMuzzleFlash);
  Engine::Templates::Register(CombatTemplateNames::ProjectileImpactVfx, BuildImpactSparks);
  Engine::Templates::Register(CombatTemplateNames::TurretProjectile, BuildProjectile);
  Engine::Templates::Register(CombatTemplateNames::Turret, BuildTurret);
  Engine::Templates::Register(CombatTemplateNames::CombatManagers, BuildManagers);
}

GameObject& AddCombatManagers() { return *Engine::Templates::Get(CombatTemplateNames::CombatManagers).Clone(); }

GameObject& AddTurret(const glm::vec3& position) {
  // Build leaves the turret inactive, so it is moved into place before its components are first
  // enabled.
  GameObject& turret = *Engine::Templates::Get(CombatTemplateNames::Turret).Build();
  turret.GetTransform().SetPosition(position);
  return turret;
}

} // namespace Content
