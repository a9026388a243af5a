/*
 * Builds the two upgrade areas of the camp, each a booth made of simple boxes with a trigger zone
 * in front. BuildUpgradeAreas gives BuildArea the place, colours, sign picture, upgrade data and
 * binding id of each area. BuildArea assembles the object while it is inactive, then switches it
 * on once the controller is filled in and listed for binding and injection. The zone's layer
 * collides with the hero's layer alone.
 */
#include "content/upgrades/UpgradeAreas.h"

#include "content/run/CampLayout.h"
#include "content/templates/Layers.h"
#include "content/templates/Looks.h"
#include "content/templates/hero/HeroLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Meshes.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/upgrades/UpgradeAreaController.h"
#include "gameplay/upgrades/UpgradeTypeData.h"

#include <glm/gtc/quaternion.hpp>

namespace Content {
namespace {
using Engine::Color;
using Engine::GameObject;

// The areas stand on the ground row's top face, half a cell below their places.
constexpr float Ground = -0.5f;
constexpr glm::vec3 ZoneSize{1.6f, 2.0f, 1.2f};

struct Booth {
  Color Frame;
  Color Awning;
  Color Glow;
};
constexpr Booth Shop{{0.45f, 0.32f, 0.2f, 1}, {0.95f, 0.6f, 0.15f, 1}, {1.0f, 0.65f, 0.2f, 1}};
constexpr Booth Armoury{{0.35f, 0.38f, 0.45f, 1}, {0.25f, 0.45f, 0.85f, 1}, {0.35f, 0.6f, 1.0f, 1}};

// Scales the colour but resets alpha to 1. The shop's glow of 1.0, 0.65, 0.2 at 0.6 becomes 0.6,
// 0.39, 0.12.
Color Dim(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

int UpgradeAreaLayer() {
  // The hero's layers are set up first, since the loop below compares against HeroLayer.
  EnsureHeroLayers();
  const int layer = EnsureLayer("UpgradeArea");
  // Runs again for each area and writes the same pairs, so the repeat changes nothing.
  for (int other = 0; other < Engine::Layers::Count; ++other)
    Engine::Layers::SetCollides(layer, other, other == HeroLayer());
  return layer;
}

// A counter under an awning on two posts, a sign on top and a pad on the ground; the hero flies
// in front of it (the booth stands behind the cave's plane).
Engine::Transform& BuildBooth(GameObject& root, const Booth& look) {
  Engine::Transform& at = root.GetTransform();
  const auto frame = Lit(look.Frame);
  // Positions are box centres, so a part stands on the ground when its height offset is half its
  // height: 0.35 for this counter of 0.7, 1.05 for the posts of 2.1.
  Box("Counter", &at, {0.0f, Ground + 0.35f, 0.75f}, {1.5f, 0.7f, 0.5f}, frame, Engine::Meshes::BevelledBlock());
  for (float x : {-0.72f, 0.72f}) Box("Post", &at, {x, Ground + 1.05f, 0.95f}, {0.12f, 2.1f, 0.12f}, frame);
  Box("Awning", &at, {0.0f, Ground + 2.1f, 0.7f}, {1.8f, 0.14f, 0.8f}, Lit(look.Awning));
  Box("Pad", &at, {0.0f, Ground + 0.12f, 0.0f}, {1.6f, 0.12f, 1.0f}, Lit(Dim(look.Glow, 0.6f), Dim(look.Glow, 0.7f)),
      Engine::Meshes::BevelledBlock());
  GameObject& sign =
      Box("Sign", &at, {0.0f, Ground + 2.55f, 0.95f}, {1.2f, 0.55f, 0.08f}, Lit({0.12f, 0.12f, 0.16f, 1}));
  return sign.GetTransform();
}

// A drill bit pointing down on the shop's sign.
void AddDrillGlyph(Engine::Transform& sign) {
  const auto glow = Lit({1.0f, 0.85f, 0.3f, 1}, {0.9f, 0.7f, 0.2f, 1});
  GameObject& bit = Box("DrillBit", &sign, {0.0f, 0.0f, -0.8f}, {0.3f, 0.7f, 0.5f}, glow, Engine::Meshes::Cone());
  // A half turn about z puts the cone upside down.
  bit.GetTransform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// A white cross on the armoury's sign: the camp's health and defence.
void AddCrossGlyph(Engine::Transform& sign) {
  const auto glow = Lit({1.0f, 1.0f, 1.0f, 1}, {0.8f, 0.85f, 1.0f, 1});
  Box("CrossBar", &sign, {0.0f, 0.0f, -0.8f}, {0.5f, 0.22f, 0.5f}, glow);
  Box("CrossPost", &sign, {0.0f, 0.0f, -0.8f}, {0.16f, 0.7f, 0.5f}, glow);
}

void BuildArea(const char* name, glm::vec3 position, const Booth& look, void (*glyph)(Engine::Transform&),
               const Gameplay::Upgrades::UpgradeTypeData& type, bool canRepair, const char* bindingId) {
  // Created inactive so that nothing on it goes live before its fields, binder and injector are
  // set.
  GameObject* root = GameObject::Create(name, nullptr, false);
  root->GetTransform().SetPosition(position);
  root->SetLayer(UpgradeAreaLayer());
  auto* zone = root->AddComponent<Engine::BoxCollider>();
  zone->SetIsTrigger(true);
  zone->SetSize(ZoneSize);
  // Raised by half its height so the zone rests on the ground: the centre is at -0.5 + 1.0 = 0.5,
  // and the zone spans -0.5 to 1.5 above the area's place.
  zone->SetCenter({0.0f, Ground + ZoneSize.y * 0.5f, 0.0f});
  // The glyph function draws on the sign that BuildBooth returns, which is how the two booths
  // share one build.
  glyph(BuildBooth(*root, look));
  auto* area = root->AddComponent<Gameplay::Upgrades::UpgradeAreaController>();
  // Held by address, so the registry's asset must outlive the area.
  area->upgradeTypeData = &type;
  area->canRepair = canRepair;
  root->AddComponent<Kiv::Injection::AutoBinder>()->Add(area, bindingId);
  root->AddComponent<Kiv::Injection::AutoInjector>()->Add(area);
  root->SetActive(true);
}
} // namespace

void BuildUpgradeAreas(const Kiv::Config::ConfigRegistry& assets) {
  using Gameplay::Upgrades::UpgradeTypeData;
  BuildArea("DigUpgradeArea", CampLayout::DigUpgradeArea, Shop, AddDrillGlyph, assets.Get<UpgradeTypeData>("hero"),
            false, Gameplay::InjectConstant::DigUpgradeArea);
  // Only this area can repair; the shop passes false.
  BuildArea("ProtectUpgradeArea", CampLayout::ProtectUpgradeArea, Armoury, AddCrossGlyph,
            assets.Get<UpgradeTypeData>("camp"), true, Gameplay::InjectConstant::ProtectUpgradeArea);
}

} // namespace Content
