#include "content/run/DefendZone.h"

#include "content/run/CampLayout.h"
#include "content/run/DefendZoneLook.h"
#include "content/templates/Layers.h"
#include "content/templates/hero/HeroLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/waves/DefendAreaController.h"

#include <string_view>

namespace Content {
namespace {
constexpr std::string_view DefendAreaLayerName = "DefendArea";
constexpr glm::vec3 PadSize{2.0f, 0.3f, 1.1f};
// The pad is a deck raised on its posts, and the zone the space just over it: a hero flown up
// onto the deck takes the turret, while one digging the ground row under it or chasing ore
// over the grass beside it does not.
constexpr float DeckHeight = 1.5f; // above the ground's top face
constexpr glm::vec3 ZoneSize{1.4f, 1.2f, 1.2f};
constexpr float ZoneBottom = DeckHeight + PadSize.y;
// The zone's origin stands this high above the ground's top face.
constexpr float GroundOffset = CampLayout::DefendZone.y - 0.5f;

// The zone notices the hero and nothing else: ore, tiles and enemies pass through unseen.
int DefendAreaLayer() {
  const int zone = EnsureLayer(DefendAreaLayerName);
  const int hero = HeroLayer();
  for (int layer = 0; layer < Engine::Layers::Count; ++layer) Engine::Layers::SetCollides(zone, layer, layer == hero);
  return zone;
}
} // namespace

Gameplay::DefendAreaController& BuildDefendZone() {
  Engine::GameObject* zone = Engine::GameObject::Create("DefendZone", nullptr, false);
  zone->GetTransform().SetPosition(CampLayout::DefendZone);
  zone->SetLayer(DefendAreaLayer());
  auto* trigger = zone->AddComponent<Engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize(ZoneSize);
  trigger->SetCenter({0.0f, ZoneBottom + ZoneSize.y * 0.5f - GroundOffset, 0.0f});
  // The pad stands apart from the zone, which is switched off outside Dig mode: the pad stays
  // in sight and keeps pulsing meanwhile.
  Engine::GameObject* pad = Engine::GameObject::Create("DefendPad", nullptr, false);
  pad->GetTransform().SetPosition(CampLayout::DefendZone - glm::vec3(0.0f, GroundOffset, 0.0f));
  auto* controller = zone->AddComponent<Gameplay::DefendAreaController>();
  controller->pulseAnimation = &AddDefendPadLook(*pad, PadSize, DeckHeight);
  zone->AddComponent<Kiv::Injection::AutoBinder>()->Add(controller);
  zone->AddComponent<Kiv::Injection::AutoInjector>()->Add(controller);
  pad->SetActive(true);
  zone->SetActive(true);
  return *controller;
}

} // namespace Content
