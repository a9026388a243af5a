#include "lib/input/JoystickPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lib/input/UIJoystick.h"

namespace Kiv::Inputs {
namespace {
// A disc, or a ring when outlined over a clear fill; pictures never take pointers, so touches
// reach the stick's area below.
Engine::Image& Disc(Engine::GameObject& object, float diameter) {
  Engine::RectTransform::Of(object).SetSize(glm::vec2(diameter));
  auto* image = object.AddComponent<Engine::Image>();
  image->cornerRadius = diameter * 0.5f;
  image->raycastTarget = false;
  return *image;
}
} // namespace

UIJoystick& CreateJoystickPicture(Engine::Transform& parent, const JoystickPictureStyle& style) {
  Engine::GameObject* base = Engine::GameObject::Create("Joystick", &parent);
  // Centred pivot: the ring's centre is what lands under the finger.
  Engine::RectTransform::Of(*base).SetAnchors(style.restingAnchor, style.restingAnchor).pivot = glm::vec2(0.5f);
  Engine::Image& ring = Disc(*base, style.baseDiameter);
  ring.color = Engine::Color{style.ringColor.r, style.ringColor.g, style.ringColor.b, 0.0f};
  ring.outlineWidth = style.ringWidth;
  ring.outlineColor = style.ringColor;

  Engine::GameObject* knob = Engine::GameObject::Create("Stick", &base->GetTransform());
  Engine::RectTransform& knobRect = Engine::RectTransform::Of(*knob);
  Disc(*knob, style.knobDiameter).color = style.knobColor;

  auto* view = base->AddComponent<UIJoystick>();
  view->SetStickRoot(&knobRect);
  return *view;
}

} // namespace Kiv::Inputs
