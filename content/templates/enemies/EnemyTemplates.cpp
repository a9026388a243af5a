/*
 * Assembles the enemies' game objects in code. Each enemy builder gets a root, has AddEnemy put
 * the shared body, controller and spawn parts on it, then adds the movement, attack and looks of
 * its kind. The numbers come from the EnemyData whose template name matches, so the builders read
 * the configuration when they run. RegisterEnemyTemplates names the unit layer first and registers
 * the effects ahead of the enemies, because AddEnemy looks both up.
 */
#include "content/templates/enemies/EnemyTemplates.h"

#include "content/config/ConfigAssets.h"
#include "content/templates/Layers.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/combat/CombatTemplates.h"
#include "content/templates/enemies/EnemyHealthBarTemplate.h"
#include "content/templates/enemies/EnemyLooks.h"
#include "content/templates/enemies/EnemyNames.h"
#include "content/templates/enemies/EnemyVfx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "frame/AutoInjector.h"
#include "gameplay/combat/CollisionRegister.h"
#include "gameplay/combat/ProjectileController.h"
#include "gameplay/combat/UnitHpSpot.h"
#include "gameplay/enemies/AttackRepeatBehavior.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/FallBehavior.h"
#include "gameplay/enemies/FlyShootBehavior.h"
#include "gameplay/enemies/KamikazeBehavior.h"
#include "gameplay/enemies/SeekTargetBehavior.h"
#include "gameplay/enemies/SpawnBehavior.h"
#include "gameplay/enemies/TimescaleBehavior.h"
#include "gameplay/enemies/WalkForwardBehavior.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/VfxController.h"

#include <string_view>

namespace Content {
namespace {
using Engine::GameObject;

constexpr float ProjectileRadius = 0.2f;
// Heavy enough that a crowd pressing on the palisade does not shove the front ones through.
constexpr float EnemyMass = 20.0f;

// The kind that names the template; one no kind names keeps the defaults.
const Gameplay::EnemyData& KindOf(std::string_view templateName) {
  // Static because a reference to it is returned and must outlive the call.
  static const Gameplay::EnemyData unnamed;
  // The first match wins: if two kinds name the same template, the later one has no effect here.
  for (const Gameplay::EnemyData* kind : ConfigAssets().All<Gameplay::EnemyData>())
    if (kind->Template() == templateName) return *kind;
  return unnamed;
}

// The first static gives the sound a fixed address; the second makes MakeSound run on the first
// call only. Later deaths reuse the same object.
Kiv::Audio::AudioData& DeathSound() {
  static Kiv::Audio::AudioData data("EnemyDeath");
  static Kiv::Audio::AudioData& made = MakeSound(data, "explosion", 0.55f, 0.9f, 1.15f);
  return made;
}

// What every enemy has: its body on the unit layer, moved by its behaviours without gravity
// or spin, its controller, its place in the fight, the spot its health bar hangs from and
// the burst and sound of its death.
struct Enemy {
  // The pointers refer to components owned by the root. The struct only carries them from AddEnemy
  // to the rest of a builder.
  Gameplay::EnemyController* Controller;
  Engine::Rigidbody* Body;
  Kiv::Injection::AutoInjector* Injector;
  // Refers to the configuration's own entry or to KindOf's static default, so nothing is copied.
  const Gameplay::EnemyData& Kind;
};

Enemy AddEnemy(GameObject& root, std::string_view templateName, float radius, float barHeight) {
  const Gameplay::EnemyData& kind = KindOf(templateName);
  // Looks the layer up by name instead of ensuring it, so SetUpUnitLayer has to have run before
  // any enemy is built.
  root.SetLayer(Engine::Layers::NameToLayer(CombatLayerNames::Unit));
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetMass(EnemyMass);
  body->SetUseGravity(false);
  body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  auto* collider = root.AddComponent<Engine::SphereCollider>();
  collider->SetRadius(radius);
  auto* controller = root.AddComponent<Gameplay::EnemyController>();
  auto* registration = root.AddComponent<Gameplay::CollisionRegister>();
  // The register is given the collider, not the rigidbody, despite the field's name.
  registration->body = collider;
  auto* spawn = root.AddComponent<Gameplay::SpawnBehavior>();
  spawn->SpawnAreaType = kind.spawnAreaType;
  // Only the template's address is kept, so the registered template must stay in place while
  // enemies exist.
  spawn->spawnVfx = &Engine::Templates::Get(EnemyEffectNames::SpawnVfx);
  // A child of the root, so the spot follows the enemy without any code moving it.
  GameObject* spot = GameObject::Create("HpSpot", &root.GetTransform());
  spot->GetTransform().SetLocalPosition({0.0f, barHeight, 0.0f});
  root.AddComponent<Gameplay::UnitHpSpot>()->target = &spot->GetTransform();
  const Engine::Template* burst = &Engine::Templates::Get(EnemyEffectNames::DeathBurstVfx);
  Engine::Transform* at = &root.GetTransform();
  // The handler runs long after this function has returned, so it captures the two pointers by
  // value. The position is read at the moment of death, which puts the burst where the enemy fell
  // rather than where it was built.
  controller->onDeadEvent.Subscribe([burst, at] {
    Kiv::VuvivOre::VfxController::Play(*burst, at->Position());
    DeathSound().Play();
  });
  // Only the registration is listed here; a builder whose behaviours need injection adds them
  // through the returned Injector, as BuildFlier does.
  auto* injector = root.AddComponent<Kiv::Injection::AutoInjector>();
  injector->Add(registration);
  return {controller, body, injector, kind};
}

// Kinds that stand against the camp once they reach it keep striking it.
void AddRepeatedStrikes(const Enemy& enemy) {
  // An interval of zero or less means no repeated strikes: the component is left out altogether,
  // rather than added with a zero wait.
  if (enemy.Kind.attackInterval <= 0.0f) return;
  auto* repeat = enemy.Controller->GetGameObject().AddComponent<Gameplay::AttackRepeatBehavior>();
  repeat->enemyController = enemy.Controller;
  repeat->attackInterval = enemy.Kind.attackInterval;
}

// Returns the component so that the behaviours it slows can point at it. Each call adds another
// one, so a kind with several such behaviours must call this once and share the result.
Gameplay::TimescaleBehavior& AddHitFreeze(const Enemy& enemy) {
  auto* freeze = enemy.Controller->GetGameObject().AddComponent<Gameplay::TimescaleBehavior>();
  freeze->enemyController = enemy.Controller;
  freeze->hitCooldownDuration = enemy.Kind.hitCooldownDuration;
  return *freeze;
}

// The walk and the hit freeze are linked by pointer, so the freeze can act on the walk without
// knowing of it.
void BuildWalker(GameObject& root) {
  Enemy enemy = AddEnemy(root, EnemyTemplateNames::Walker, 0.6f, 1.3f);
  auto* walk = root.AddComponent<Gameplay::WalkForwardBehavior>();
  walk->rigidBody = enemy.Body;
  walk->speed = enemy.Kind.speed;
  walk->timescaleBehavior = &AddHitFreeze(enemy);
  AddRepeatedStrikes(enemy);
  AddWalkerLooks(root);
}

void BuildFlier(GameObject& root) {
  Enemy enemy = AddEnemy(root, EnemyTemplateNames::Flier, 0.5f, 0.9f);
  // Made once and shared by seek and shoot below, so a hit holds up the flight and the shooting
  // together.
  Gameplay::TimescaleBehavior& freeze = AddHitFreeze(enemy);
  auto* seek = root.AddComponent<Gameplay::SeekTargetBehavior>();
  seek->rigidBody = enemy.Body;
  seek->speed = enemy.Kind.speed;
  seek->timescaleBehavior = &freeze;
  auto* shoot = root.AddComponent<Gameplay::FlyShootBehavior>();
  shoot->enemyController = enemy.Controller;
  shoot->timescaleBehavior = &freeze;
  shoot->delayBeforeMove = enemy.Kind.delayBeforeMove;
  shoot->delayBeforeAttack = enemy.Kind.delayBeforeAttack;
  shoot->projectile = &Engine::Templates::Get(EnemyEffectNames::Projectile);
  // Both behaviours are injected, on top of the registration AddEnemy has already listed.
  enemy.Injector->Add(seek).Add(shoot);
  AddFlierLooks(root);
}

// Wired like the walker, with FallBehavior in place of the walk; it also strikes repeatedly if its
// kind sets an interval.
void BuildFaller(GameObject& root) {
  Enemy enemy = AddEnemy(root, EnemyTemplateNames::Faller, 0.6f, 1.2f);
  auto* fall = root.AddComponent<Gameplay::FallBehavior>();
  fall->rigidBody = enemy.Body;
  fall->speed = enemy.Kind.speed;
  fall->timescaleBehavior = &AddHitFreeze(enemy);
  AddRepeatedStrikes(enemy);
  AddFallerLooks(root);
}

// Has no TimescaleBehavior, so hits do not hold up its rush, and no repeated strikes, since
// KamikazeBehavior handles its attack.
void BuildKamikaze(GameObject& root) {
  Enemy enemy = AddEnemy(root, EnemyTemplateNames::Kamikaze, 0.5f, 1.0f);
  auto* walk = root.AddComponent<Gameplay::WalkForwardBehavior>();
  walk->rigidBody = enemy.Body;
  walk->speed = enemy.Kind.speed;
  root.AddComponent<Gameplay::KamikazeBehavior>()->enemyController = enemy.Controller;
  AddKamikazeLooks(root);
}

void BuildEnemyProjectile(GameObject& root) {
  // Ensures the layer instead of looking it up, so this does not depend on another template having
  // named it first.
  root.SetLayer(EnsureLayer(CombatLayerNames::Projectile));
  auto* body = root.AddComponent<Engine::SphereCollider>();
  body->SetRadius(ProjectileRadius);
  // A trigger reports what it touches without pushing it, so a shot does not shove its target.
  body->SetIsTrigger(true);
  AddEnemyShotLooks(root, ProjectileRadius);
  auto* controller = root.AddComponent<Gameplay::ProjectileController>();
  controller->settings = ConfigAssets().Get<Gameplay::ProjectileSettings>("enemyProjectile");
  controller->body = body;
  // The looks above put the trail on the root, so they must be added before this line; otherwise
  // GetComponent finds no trail.
  controller->trail = root.GetComponent<Engine::TrailRenderer>();
  controller->impactVfx = &Engine::Templates::Get(CombatTemplateNames::ProjectileImpactVfx);
}

// Rewrites the unit layer's pair with every layer, including ones not named yet. If the unit layer
// were 8, pairs 8-0 to 8-7 would be turned off, 8-8 on and the rest off.
void SetUpUnitLayer() {
  const int unit = EnsureLayer(CombatLayerNames::Unit);
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(unit, layer, layer == unit);
}
} // namespace

void RegisterEnemyTemplates() {
  SetUpUnitLayer();
  Engine::Templates::Register(EnemyEffectNames::DeathBurstVfx, BuildEnemyDeathBurst);
  Engine::Templates::Register(EnemyEffectNames::SpawnVfx, BuildEnemySpawnPuff);
  Engine::Templates::Register(EnemyEffectNames::Projectile, BuildEnemyProjectile);
  Engine::Templates::Register(EnemyHealthBarName, BuildEnemyHealthBar);
  Engine::Templates::Register(EnemyTemplateNames::Walker, BuildWalker);
  Engine::Templates::Register(EnemyTemplateNames::Flier, BuildFlier);
  Engine::Templates::Register(EnemyTemplateNames::Faller, BuildFaller);
  Engine::Templates::Register(EnemyTemplateNames::Kamikaze, BuildKamikaze);
}

} // namespace Content
