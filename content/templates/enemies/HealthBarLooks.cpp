/*
 * Builds a display-only health bar by nesting a track, an inset area and a fill, then puts on the
 * track a slider that drives the fill.
 */
#include "content/templates/enemies/HealthBarLooks.h"

#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Content {

Engine::Slider& AddHealthSlider(Engine::Transform& parent, const Engine::Color& fill, float radius) {
  Engine::Image& track = UiBuild::Panel(parent, "Track", {0.08f, 0.06f, 0.08f, 0.85f}, radius);
  track.Rect().Stretch();
  track.raycastTarget = false;
  Engine::RectTransform& area = UiBuild::Node(track.GetTransform(), "FillArea");
  area.Stretch(2.0f);
  // Matches the area's inset of 2, so the corners stay parallel: a radius of 6 gives 4.
  Engine::Image& bar = UiBuild::Panel(area.GetTransform(), "Fill", fill, radius - 2.0f);
  bar.Rect().Stretch();
  bar.raycastTarget = false;
  auto* slider = track.GetGameObject().AddComponent<Engine::Slider>();
  slider->fillRect = &bar.Rect();
  slider->SetInteractable(false);
  // Starts full without telling listeners.
  slider->SetValueWithoutNotify(1.0f);
  return *slider;
}

} // namespace Content
