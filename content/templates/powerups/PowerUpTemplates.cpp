/*
 * Registers the templates for the bomb, scanner and teleport power-ups, together with the bombs,
 * blasts, scan markers and effects they use. Each builder adds components to an empty root and
 * wires them together with raw pointers, either to components in the same object tree or to other
 * templates found by name. Because of those lookups the helper templates are registered ahead of
 * the power-ups, and the physics layers are set up before both. Sounds come from shared statics,
 * so all the bombs use the same sound objects.
 */
#include "content/templates/powerups/PowerUpTemplates.h"

#include "content/templates/Layers.h"
#include "content/templates/Looks.h"
#include "content/templates/powerups/PowerUpSounds.h"
#include "content/templates/powerups/PowerUpVfx.h"
#include "content/templates/tiles/TileLayers.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/AutoInjector.h"
#include "gameplay/powerups/BombBlastController.h"
#include "gameplay/powerups/BombController.h"
#include "gameplay/powerups/BombPowerUpController.h"
#include "gameplay/powerups/BombRack.h"
#include "gameplay/powerups/ScanMarkers.h"
#include "gameplay/powerups/ScannerController.h"
#include "gameplay/powerups/ScannerIndicatorController.h"
#include "gameplay/powerups/ScannerPowerUpController.h"
#include "gameplay/powerups/TeleportJump.h"
#include "gameplay/powerups/TeleportPowerUpController.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string_view>

namespace Content {
namespace {
using Engine::GameObject;
using namespace Gameplay::PowerUps;

// A blast this wide opens a small room around the bomb: the tiles it overlaps break at once,
// and the rock each break uncovers inside it a step later, until the whole disc is open.
constexpr float BlastRadius = 2.6f;
constexpr int RingPoints = 64;
// In front of the fog covers (their faces stand at z = -1), so a glow shows through them.
constexpr float InFrontOfFog = -2.0f;

// These names are used both to register a template and to look it up in another builder, so the
// constants keep the two ends in step.
constexpr const char* BombName = "Bomb";
constexpr const char* BombBlastName = "BombBlast";
constexpr const char* BombBlastVfxName = "BombBlastVfx";
constexpr const char* ScanMarkerName = "ScanMarker";
constexpr const char* ScanVfxName = "ScanVfx";
constexpr const char* TeleportVfxName = "TeleportVfx";

// Bombs rest on the rock and blasts meet it; neither notices anything else.
int TileOnlyLayer(std::string_view name) {
  const int own = EnsureLayer(name);
  const int tile = TileLayer();
  // Writes the pair for each layer, including this one: only the tile layer gets true, so bombs
  // ignore each other, blasts and the hero. The whole row is rewritten on each call, and the body
  // builders call this again, so a pair changed elsewhere for this layer does not last.
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(own, layer, layer == tile);
  return own;
}
int BombLayer() { return TileOnlyLayer("Bomb"); }
int BlastLayer() { return TileOnlyLayer("Blast"); }

// The bomb drops from the hero and comes to rest on the rock below.
void AddBombBody(GameObject& root) {
  root.SetLayer(BombLayer());
  auto* body = root.AddComponent<Engine::Rigidbody>();
  body->SetMass(1.0f);
  body->SetDrag(0.5f);
  // The bomb can move in x and y only and never turns, which keeps its cap and fuse upright when
  // it lands on a slope or edge.
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionZ | Engine::RigidbodyConstraints::FreezeRotation);
  root.AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
}

void BuildBomb(GameObject& root) {
  AddBombBody(root);
  auto* bomb = root.AddComponent<BombController>();
  GameObject& body = Box("Body", &root.GetTransform(), {0, 0, 0}, glm::vec3(0.62f), Lit({0.16f, 0.16f, 0.2f, 1.0f}),
                         Engine::Meshes::Sphere());
  Box("Cap", &root.GetTransform(), {0.0f, 0.33f, 0.0f}, {0.2f, 0.12f, 0.2f}, Lit({0.5f, 0.45f, 0.38f, 1.0f}));
  Box("Fuse", &root.GetTransform(), {0.05f, 0.45f, 0.0f}, {0.05f, 0.16f, 0.05f}, Lit({0.85f, 0.7f, 0.4f, 1.0f}),
      Engine::Meshes::Cone());
  // Only the round body's renderer goes to the controller; the cap and fuse are separate objects
  // that it gets no pointer to.
  bomb->mainRenderer = body.GetComponent<Engine::MeshRenderer>();
  bomb->delayBeforeExplode = 2.0f;
  bomb->anticipationColor = {1.0f, 0.25f, 0.08f, 1.0f};
  // The two intervals are 0.35 and 0.04. The curve set below climbs 0.45 over its first 0.6, a
  // slope of 0.75, and the other 0.55 over its last 0.4, a slope of about 1.38.
  bomb->startFlashInterval = 0.35f;
  bomb->endFlashInterval = 0.04f;
  // Slow at first, then a frantic last half second.
  bomb->flashIntervalCurve = Engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.6f, 0.45f}, {1.0f, 1.0f}});
  bomb->cameraShakeData.AmplitudeGain = 2.5f;
  bomb->cameraShakeData.Duration = 0.4f;
  // The effect must already be registered when this runs, which is why RegisterPowerUpTemplates
  // registers it before the bomb.
  bomb->blastVfx = &Engine::Templates::Get(BombBlastVfxName);
  bomb->flashSfx = &BombFuseSound();
  bomb->explodeSfx = &BombExplosionSound();
}

void BuildBombBlast(GameObject& root) {
  root.SetLayer(BlastLayer());
  auto* body = root.AddComponent<Engine::Rigidbody>();
  // The blast is a stationary sensor: a kinematic body without gravity stays where it is placed,
  // and the trigger volume reports what it overlaps instead of pushing it away.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* volume = root.AddComponent<Engine::SphereCollider>();
  volume->SetRadius(BlastRadius);
  volume->SetIsTrigger(true);
  root.AddComponent<BombBlastController>();
}

void BuildBombPowerUp(GameObject& root) {
  auto* rack = root.AddComponent<BombRack>();
  rack->bombTemplate = &Engine::Templates::Get(BombName);
  rack->bombBlastTemplate = &Engine::Templates::Get(BombBlastName);
  root.AddComponent<BombPowerUpController>()->rack = rack;
  // Only the rack goes to the injector; the power-up controller has just its pointer to the rack.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(rack);
}

const std::shared_ptr<Engine::Material>& ScanRingMaterial() {
  static const std::shared_ptr<Engine::Material> material = [] {
    // Works on a clone, because switching the shared default line material to additive would
    // change the other lines that use it.
    auto m = Engine::Material::DefaultLine()->Clone();
    m->SetName("ScanRing");
    m->SetRenderMode(Engine::RenderMode::Additive);
    return m;
  }();
  return material;
}

// A ring of radius 1 in the volume's space, so the volume's scale is the ring's radius.
void AddScanRing(GameObject& volume) {
  GameObject* go = GameObject::Create("Ring", &volume.GetTransform());
  go->GetTransform().SetLocalPosition({0.0f, 0.0f, InFrontOfFog});
  auto* ring = go->AddComponent<Engine::LineRenderer>();
  // Points in local space are what let the volume's scale set the radius: at a scale of 5 the unit
  // circle is drawn with radius 5.
  ring->useWorldSpace = false;
  ring->loop = true;
  ring->SetWidth(0.22f);
  ring->SetColor({0.3f, 0.95f, 1.0f, 0.9f});
  ring->material = ScanRingMaterial();
  std::array<glm::vec3, RingPoints> points{};
  for (int i = 0; i < RingPoints; ++i) {
    // Dividing by RingPoints rather than RingPoints - 1 leaves the last point one step short of
    // the first, and loop closes that gap. Point 16 of 64, for example, is at a quarter turn, (0,
    // 1, 0).
    const float a = glm::two_pi<float>() * static_cast<float>(i) / RingPoints;
    points[static_cast<size_t>(i)] = {std::cos(a), std::sin(a), 0.0f};
  }
  ring->SetPositions(points);
}

// The scan volume is a child, so scaling it does not scale the power-up's root. The power-up
// controller and the markers both point at the one ScannerController on that child, so they work
// from the same scan.
void BuildScannerPowerUp(GameObject& root) {
  GameObject* volume = GameObject::Create("ScanVolume", &root.GetTransform(), false);
  auto* scan = volume->AddComponent<ScannerController>();
  AddScanRing(*volume);
  auto* scanner = root.AddComponent<ScannerPowerUpController>();
  scanner->scannerController = scan;
  scanner->maxDistance = 12.0f;
  scanner->scanDuration = 1.6f;
  scanner->useSfx = &ScanSound();
  scanner->scanVfx = &Engine::Templates::Get(ScanVfxName);
  auto* markers = root.AddComponent<ScanMarkers>();
  markers->scannerController = scan;
  markers->indicatorTemplate = &Engine::Templates::Get(ScanMarkerName);
  markers->timeBeforeHide = 8.0f;
  // A scan near a rich vein, and a second one while its marks still show.
  markers->prewarm = 96;
  markers->scannerResultSfx = &ScanResultSound();
  // The scan component sits on the child, yet it is handed to the injector on the root.
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(scan);
}

// A glowing gem over the hidden deposit, in front of the fog.
void BuildScanMarker(GameObject& root) {
  root.GetTransform().SetLocalScale(glm::vec3(0.65f));
  // The root's scale also shrinks the offset: -2 * 0.65 puts the gem at z = -1.3 for a marker at z
  // = 0, still in front of the covers at -1. A root scale of 0.5 or less would lose that.
  GameObject& gem = Box("Gem", &root.GetTransform(), {0.0f, 0.0f, InFrontOfFog}, {0.5f, 0.5f, 0.2f},
                        Lit({1.0f, 0.85f, 0.3f, 1.0f}, {0.9f, 0.6f, 0.1f, 1.0f}));
  // An eighth of a turn stands the square face on its corner, giving a diamond outline.
  gem.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  root.AddComponent<ScannerIndicatorController>();
}

void BuildTeleportPowerUp(GameObject& root) {
  auto* jump = root.AddComponent<TeleportJump>();
  jump->teleportVfx = &Engine::Templates::Get(TeleportVfxName);
  auto* teleport = root.AddComponent<TeleportPowerUpController>();
  // The controller reaches the jump through this pointer, and here it is the controller, not the
  // helper component, that goes to the injector.
  teleport->jump = jump;
  teleport->useSfx = &TeleportSound();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(teleport);
}
} // namespace

void AddPowerUpTemplateNames(Kiv::Config::ConfigRegistry& registry) {
  // Adds names only and builds nothing, so it can run before RegisterPowerUpTemplates.
  for (const char* name : PowerUpTemplateNames) registry.Emplace<PowerUpTemplateName>(name);
}

void RegisterPowerUpTemplates() {
  EnsureTileLayers();
  // Called for their side effect: they make the two layers and set their collisions up front. They
  // come after EnsureTileLayers because both read the tile layer.
  BombLayer();
  BlastLayer();
  // Effects first, then the objects that look them up, then the power-ups: BuildBomb needs
  // BombBlastVfx, and BuildBombPowerUp needs Bomb and BombBlast. In this order each name exists
  // whether a builder runs at once or later.
  Engine::Templates::Register(BombBlastVfxName, BuildBombBlastVfx);
  Engine::Templates::Register(ScanVfxName, BuildScanVfx);
  Engine::Templates::Register(TeleportVfxName, BuildTeleportVfx);
  Engine::Templates::Register(BombName, BuildBomb);
  Engine::Templates::Register(BombBlastName, BuildBombBlast);
  Engine::Templates::Register(ScanMarkerName, BuildScanMarker);
  // The pairing is by position, so reordering PowerUpTemplateNames would swap effects without an
  // error, and a fourth name would be accepted in configuration but need its own line here.
  Engine::Templates::Register(PowerUpTemplateNames[0], BuildBombPowerUp);
  Engine::Templates::Register(PowerUpTemplateNames[1], BuildScannerPowerUp);
  Engine::Templates::Register(PowerUpTemplateNames[2], BuildTeleportPowerUp);
}

} // namespace Content
