/*
 * Builds an enemy's health bar in two levels: the root holds the pin and the bar component, and a
 * child named Shown holds what is drawn. The pin can thus hide the child while the root stays
 * active.
 */
#include "content/templates/enemies/EnemyHealthBarTemplate.h"

#include "content/home/UiBuild.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/WorldTargetPin.h"

namespace Content {

void BuildEnemyHealthBar(Engine::GameObject& root) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  // Both anchors sit on one corner, so the rect does not stretch with its parent and sizeDelta is
  // its real size, 84 by 14.
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.5f};
  // Wide and outlined in black, so a bar reads against sky, sand and the enemy behind it.
  rect.sizeDelta = {84.0f, 14.0f};
  Engine::RectTransform& shown = UiBuild::Node(root.GetTransform(), "Shown");
  shown.Stretch();
  Engine::Slider& slider = AddHealthSlider(shown.GetTransform(), {1.0f, 0.3f, 0.22f, 1.0f}, 7.0f);
  // Without an Image on the slider the bar only goes without its outline.
  if (auto* track = slider.GetGameObject().GetComponent<Engine::Image>()) {
    track->outlineWidth = 2.0f;
    track->outlineColor = {0.0f, 0.0f, 0.0f, 0.9f};
  }
  auto* pin = root.AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  pin->guiElement = &shown.GetGameObject();
  auto* bar = root.AddComponent<Kiv::UI::HealthSliderBar>();
  bar->slider = &slider;
}

} // namespace Content
