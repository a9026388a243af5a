/*
 * Builds and registers the templates for breakable tiles, the marked tile, walls and the fog
 * cover. RegisterTileTemplates sets up the layers and the break effect first, then registers one
 * builder per look, each holding a reference to the shared burst template. A builder runs on an
 * empty root: it adds the collider and controllers there and puts the mesh on a child, so the
 * visual can move or scale without touching the collider.
 */
#include "content/templates/tiles/TileTemplates.h"

#include "content/templates/tiles/BlockShader.h"
#include "content/templates/tiles/DepositTemplates.h"
#include "content/templates/tiles/TileColliders.h"
#include "content/templates/tiles/TileLayers.h"
#include "content/templates/tiles/TileLooks.h"
#include "content/templates/tiles/TileSounds.h"
#include "content/templates/tiles/VfxTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Shader.h"
#include "gameplay/tiles/TileController.h"
#include "gameplay/tiles/TileViewController.h"

namespace Content {
namespace {
using Engine::GameObject;

const Engine::PropertyId ColorId{"_Color"};
const Engine::PropertyId EmissionId{"_EmissionColor"};

// The tint goes into this renderer's own properties rather than the material, so blocks can share
// one material and still differ in colour.
Engine::MeshRenderer& AddBlock(GameObject& parent, const Engine::Color& tint) {
  GameObject* visual = GameObject::Create("Visual", &parent.GetTransform());
  auto* block = visual->AddComponent<Engine::MeshRenderer>(Engine::Meshes::BevelledBlock(), BlockMaterial());
  block->Properties().SetColor(ColorId, tint);
  return *block;
}

// Returns the block's renderer so that a caller can hang more under the visual, as the marked tile
// does with its core.
Engine::MeshRenderer& BuildTile(GameObject& root, const TileLook& look, const Engine::Template& burst) {
  AddTileCollider(root);
  auto* tile = root.AddComponent<Gameplay::TileController>();
  Engine::MeshRenderer& block = AddBlock(root, look.Tint);
  Engine::Transform& visual = block.GetTransform();
  // The container sits under the visual, not the root, so its contents follow the block's movement
  // and scale.
  GameObject* container = GameObject::Create("Container", &visual);
  tile->SetContainer(&container->GetTransform());
  auto* view = root.AddComponent<Gameplay::TileViewController>();
  view->blockRenderer = &block;
  view->visualRoot = &visual;
  // The view keeps the template's address, so the burst must stay registered while tiles exist.
  // The dust colour travels separately in tileBreakInfo, which lets all kinds use one burst.
  view->tileBreakVfxTemplate = &burst;
  view->tileBreakInfo.startColor = look.Dust;
  view->tileBreakSfx = &TileBreakSound();
  return block;
}

// Made on first use and shared by every marked tile, so a change to this material would show on
// all of them.
const std::shared_ptr<Engine::Material>& MarkedCoreMaterial() {
  static const std::shared_ptr<Engine::Material> material = [] {
    auto m = Engine::Material::Create(Engine::Shader::Lit(), "MarkedCore");
    m->SetColor(ColorId, {1.0f, 0.85f, 0.3f, 1.0f});
    m->SetColor(EmissionId, MarkedTileGlow);
    return m;
  }();
  return material;
}

// A marked block: red rock no room has, with a glowing core in front, so it reads as nothing
// else in the cave, deposits included.
void BuildMarkedTile(GameObject& root, const Engine::Template& burst) {
  GameObject* core = GameObject::Create("Core", &BuildTile(root, MarkedTileLook, burst).GetTransform());
  // Negative z is towards the viewer, so the core sits at the front of the block; the small z
  // scale flattens the sphere into a disc.
  core->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.5f});
  core->GetTransform().SetLocalScale({0.42f, 0.42f, 0.12f});
  core->AddComponent<Engine::MeshRenderer>(Engine::Meshes::Sphere(), MarkedCoreMaterial());
}

// Walls are never damaged, so they skip the tile view and vary their pattern per instance.
void BuildUnbreakableTile(GameObject& root) {
  AddTileCollider(root);
  Engine::MeshRenderer& block = AddBlock(root, WallTint);
  Engine::RandomStream& looks = Engine::Random::Looks();
  block.Properties().SetVector("_RandomOffset", {looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f), 0, 0});
  // Only the visual shifts in depth, between 0.15 forward and 0.05 back. The collider on the root
  // stays in the cell's plane.
  block.GetTransform().SetLocalPosition({0.0f, 0.0f, looks.Range(-0.15f, 0.05f)});
}

// One material for every fog block, made on first use.
const std::shared_ptr<Engine::Material>& FogMaterial() {
  static const std::shared_ptr<Engine::Material> material = [] {
    auto m = Engine::Material::Create(Engine::Shader::Lit(), "Fog");
    m->SetColor(ColorId, FogColor);
    return m;
  }();
  return material;
}

// Unknown earth: a dull, dark block a little in front of the cell, so the dug area reads
// against the rock around it.
void BuildUnknownTile(GameObject& root) {
  GameObject* fog = GameObject::Create("Fog", &root.GetTransform());
  fog->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.3f});
  // With a block one unit across, the width of 1.02 laps 0.01 over each neighbour and hides the
  // seams, and the depth of 1.4 around z -0.3 reaches from -1.0 to 0.4.
  fog->GetTransform().SetLocalScale({1.02f, 1.02f, 1.4f});
  fog->AddComponent<Engine::MeshRenderer>(Engine::Meshes::BevelledBlock(), FogMaterial());
}
} // namespace

void RegisterTileTemplates() {
  EnsureTileLayers();
  BlockShader();
  // Registered before the tiles because their builders capture this reference.
  const Engine::Template& burst = RegisterTileBreakVfxTemplate();
  RegisterDrillHitVfxTemplate();
  // The builders may run long after this function returns. Their references still hold: TileLooks
  // has static storage, and burst refers to the registered template, not to a local.
  for (const TileLook& look : TileLooks)
    Engine::Templates::Register(look.Name, [&look, &burst](GameObject& root) { BuildTile(root, look, burst); });
  Engine::Templates::Register(MarkedTileLook.Name, [&burst](GameObject& root) { BuildMarkedTile(root, burst); });
  Engine::Templates::Register(TileTemplateNames::UnbreakableTile, BuildUnbreakableTile);
  Engine::Templates::Register(TileTemplateNames::UnknownTile, BuildUnknownTile);
  RegisterDepositTemplates(burst);
}

// Walks the same TileLooks list as RegisterTileTemplates, so a new look reaches both. Walls, fog
// and deposits are not added here.
void AddTileKindTemplateNames(Kiv::Config::ConfigRegistry& registry) {
  for (const TileLook& look : TileLooks) registry.Emplace<TileKindTemplateName>(look.Name);
  registry.Emplace<TileKindTemplateName>(MarkedTileLook.Name);
}

} // namespace Content
