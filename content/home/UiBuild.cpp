/*
 * Assembles the home scene's widgets from objects with images, labels and controls. Node creates
 * every object, Panel and Icon add an image to it, and the button, slider and switch are put
 * together from those pieces. Each of these controls has one graphic that takes the pointer, with
 * raycasts turned off on the parts drawn over it, so a press anywhere on the widget reaches the
 * control. Final size and place are left to the caller.
 */
#include "content/home/UiBuild.h"

#include "content/home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace Content::UiBuild {

using Engine::RectTransform;

RectTransform& Node(Engine::Transform& parent, std::string_view name) {
  return RectTransform::Of(*Engine::GameObject::Create(std::string(name), &parent));
}

Engine::Image& Panel(Engine::Transform& parent, std::string_view name, const Engine::Color& color, float radius) {
  auto* image = Node(parent, name).GetGameObject().AddComponent<Engine::Image>();
  image->color = color;
  image->cornerRadius = radius;
  return *image;
}

Engine::Image& Icon(Engine::Transform& parent, std::string_view sprite, const Engine::Color& tint) {
  auto* image = Node(parent, sprite).GetGameObject().AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  image->color = tint;
  // An icon lies over the control it decorates; as a raycast target it would take the press meant
  // for the button behind it.
  image->raycastTarget = false;
  return *image;
}

Engine::Label& Text(Engine::Transform& parent, std::string_view text, float size, const Engine::Color& color, bool bold,
                    Engine::TextAnchor alignment) {
  auto* label = Node(parent, "Text").GetGameObject().AddComponent<Engine::Label>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->bold = bold;
  label->alignment = alignment;
  return *label;
}

Engine::Button& RoundButton(Engine::Transform& parent, std::string_view name, const Engine::Color& color,
                            const Engine::Color& edge, float radius) {
  Engine::Image& image = Panel(parent, name, color, radius);
  image.outlineWidth = 3.0f;
  image.outlineColor = edge;
  auto* button = image.GetGameObject().AddComponent<Engine::Button>();
  button->targetGraphic = &image;
  return *button;
}

Engine::Slider& VolumeSlider(Engine::Transform& parent, std::string_view name) {
  RectTransform& root = Node(parent, name);
  // An invisible hit area as tall as the handle, so the thin track is easy to grab.
  Engine::Image& hit = *root.GetGameObject().AddComponent<Engine::Image>();
  hit.color = Engine::Colors::Clear;
  Engine::Image& track = Panel(root.GetTransform(), "Track", HomeStyle::Track, 7.0f);
  // Anchored to both sides at mid height, so a width of 0 means as wide as the slider. The radius
  // of 7 is half the height of 14, which rounds the ends fully.
  track.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetSize({0, 14});
  track.raycastTarget = false;
  Engine::Image& fill = Panel(track.GetTransform(), "Fill", HomeStyle::Accent, 7.0f);
  fill.Rect().Stretch();
  fill.raycastTarget = false;
  RectTransform& handleArea = Node(root.GetTransform(), "HandleArea");
  handleArea.Stretch();
  // Makes the area narrower than the slider by the handle's width of 40, so the handle's centre
  // stays 20 inside either end and the handle does not stick out. Set after Stretch, so that call
  // cannot overwrite it.
  handleArea.sizeDelta = {-40, 0};
  Engine::Image& handle = Panel(handleArea.GetTransform(), "Handle", {1, 1, 1, 1}, 20.0f);
  handle.Rect().SetSize({40, 0});
  handle.outlineWidth = 3.0f;
  handle.outlineColor = HomeStyle::AccentEdge;
  handle.raycastTarget = false;
  auto* slider = root.GetGameObject().AddComponent<Engine::Slider>();
  slider->targetGraphic = &handle;
  slider->fillRect = &fill.Rect();
  slider->handleRect = &handle.Rect();
  return *slider;
}

namespace {
// Builds the whole look of one switch state. knobX is the side the knob sits on: 0 for left, 1 for
// right.
Engine::GameObject& SwitchFace(Engine::Transform& parent, const char* name, const Engine::Color& color, float knobX) {
  Engine::Image& pill = Panel(parent, name, color, 22.0f);
  pill.Rect().Stretch();
  pill.raycastTarget = false;
  Engine::Image& knob = Panel(pill.GetTransform(), "Knob", {1, 1, 1, 1}, 17.0f);
  knob.Rect().SetAnchor({knobX, 0.5f}).SetSize({34, 34});
  // Moves the knob 5 inward from its side: to the right for knobX 0, to the left for knobX 1.
  knob.Rect().anchoredPosition = {knobX < 0.5f ? 5.0f : -5.0f, 0};
  knob.raycastTarget = false;
  return pill.GetGameObject();
}
} // namespace

Engine::Toggle& Switch(Engine::Transform& parent, std::string_view name) {
  // The clear panel takes the press; the two faces lie over it, one for each state of the toggle.
  Engine::Image& hit = Panel(parent, name, Engine::Colors::Clear);
  auto* toggle = hit.GetGameObject().AddComponent<Engine::Toggle>();
  toggle->offGraphic = &SwitchFace(hit.GetTransform(), "Off", HomeStyle::SwitchOff, 0.0f);
  toggle->onGraphic = &SwitchFace(hit.GetTransform(), "On", HomeStyle::Accent, 1.0f);
  return *toggle;
}

// The colours are captured by value because the handler runs later, when the caller's references
// may be gone.
void VerticalGradient(Engine::Image& image, const Engine::Color& top, const Engine::Color& bottom) {
  image.OnModifyMesh.Subscribe([top, bottom](Engine::UiMesh& mesh) {
    // The bottom pair of corners comes first. Tints are replaced, not blended, and in a mesh of
    // several quads each one gets the full gradient.
    for (Engine::UiQuad& q : mesh.Quads) q.Tints = {bottom, bottom, top, top};
  });
}

} // namespace Content::UiBuild
