/*
 * Builds the screen that shows a badge over each upgrade area, and registers it as a template. The
 * root stretches over its parent and carries the screen controller, which receives one pin per
 * area. Each pin starts hidden.
 */
#include "content/home/UiBuild.h"
#include "content/upgrades/UpgradeStyle.h"
#include "content/upgrades/UpgradeUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoInjector.h"
#include "gameplay/upgrades/UpgradeBadgeScreen.h"
#include "lib/ui/WorldTargetPin.h"

namespace Content {
namespace {
using Engine::RectTransform;

// Above the area's sign.
constexpr glm::vec3 BadgeOffset{0.0f, 2.3f, 0.0f};

// A round green badge with a star, standing on the area's screen point.
Kiv::UI::WorldTargetPin& Pin(Engine::Transform& parent, const char* name) {
  RectTransform& rect = UiBuild::Node(parent, name);
  // Both anchors sit in the parent's lower left corner, so the badge's position is measured from
  // there, and the bottom-centre pivot makes the badge stand on its point.
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.SetSize({UpgradeStyle::BadgeSize, UpgradeStyle::BadgeSize});
  // A corner radius of half the side turns the square panel into a circle.
  Engine::Image& badge =
      UiBuild::Panel(rect.GetTransform(), "Badge", UpgradeStyle::Badge, UpgradeStyle::BadgeSize * 0.5f);
  badge.Rect().Stretch();
  badge.outlineWidth = 4.0f;
  badge.outlineColor = UpgradeStyle::BadgeEdge;
  // The badge must not catch pointer hits meant for what lies under it.
  badge.raycastTarget = false;
  UiBuild::Icon(badge.GetTransform(), "star").Rect().Stretch(12);
  auto* pin = rect.GetGameObject().AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  pin->guiElement = &badge.GetGameObject();
  pin->offset = BadgeOffset;
  // Shown once the screen finds something affordable there.
  rect.GetGameObject().SetActive(false);
  return *pin;
}

void Build(Engine::GameObject& root) {
  RectTransform::Of(root).Stretch();
  auto* screen = root.AddComponent<Gameplay::Upgrades::UpgradeBadgeScreen>();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
  screen->digTargetPin = &Pin(root.GetTransform(), "DigBadge");
  screen->protectTargetPin = &Pin(root.GetTransform(), "ProtectBadge");
}
} // namespace

const Engine::Template& UpgradeBadgeScreenTemplate() {
  // Looks for an earlier registration first, so repeated calls return the same template.
  if (const Engine::Template* t = Engine::Templates::Find("UpgradeBadgeScreen")) return *t;
  return Engine::Templates::Register("UpgradeBadgeScreen", Build);
}

} // namespace Content
