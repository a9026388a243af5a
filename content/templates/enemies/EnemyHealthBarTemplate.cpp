#include "content/templates/enemies/EnemyHealthBarTemplate.h"

#include "content/home/UiBuild.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/WorldTargetPin.h"

namespace Content {

void BuildEnemyHealthBar(Engine::GameObject& root) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {70.0f, 11.0f};
  Engine::RectTransform& shown = UiBuild::Node(root.GetTransform(), "Shown");
  shown.Stretch();
  Engine::Slider& slider = AddHealthSlider(shown.GetTransform(), {0.95f, 0.25f, 0.2f, 1.0f}, 5.0f);
  auto* pin = root.AddComponent<Kiv::UI::WorldTargetPin>();
  pin->layoutRect = &rect;
  pin->guiElement = &shown.GetGameObject();
  auto* bar = root.AddComponent<Kiv::UI::HealthSliderBar>();
  bar->slider = &slider;
}

} // namespace Content
