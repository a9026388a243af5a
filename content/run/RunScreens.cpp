#include "content/run/RunScreens.h"

#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/hero/JoystickScreen.h"
#include "gameplay/hud/CrosshairScreen.h"
#include "gameplay/tutorial/ProtectTutorialScreen.h"
#include "lib/input/JoystickPicture.h"
#include "lib/input/SingleJoystick.h"
#include "lib/input/UIJoystick.h"

#include <functional>

namespace Content::RunScreens {
namespace {
using Engine::GameObject;
using Engine::RectTransform;

constexpr Engine::Color HudBack{0.06f, 0.07f, 0.1f, 0.55f};
constexpr Engine::Color HudText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color Mark{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Engine::Color MarkShadow{0.0f, 0.0f, 0.0f, 0.45f};

const Engine::Template& FindOrRegister(const char* name, std::function<void(GameObject&)> build) {
  if (const Engine::Template* t = Engine::Templates::Find(name)) return *t;
  return Engine::Templates::Register(name, std::move(build));
}

// A screen fills the canvas, so its parts anchor to the screen's edges.
RectTransform& ScreenRoot(GameObject& root) { return RectTransform::Of(root).Stretch(); }

void BuildJoystick(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::JoystickScreen>();
  // The picture under the stick, so that the mode switch hides both when it turns the stick off.
  GameObject* stickObject = GameObject::Create("SingleJoystick", &root.GetTransform());
  RectTransform::Of(*stickObject).Stretch();
  Kiv::Inputs::UIJoystick& picture = Kiv::Inputs::CreateJoystickPicture(stickObject->GetTransform());
  screen->joystick = &picture.GetGameObject();
  auto* stick = stickObject->AddComponent<Kiv::Inputs::SingleJoystick>();
  stick->SetUIJoystick(&picture);
  stickObject->AddComponent<Kiv::Injection::AutoBinder>()->Add(stick);
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

// A dot and four ticks around it, each over a soft shadow so it reads on sky and on sand.
void BuildCrosshair(GameObject& root) {
  ScreenRoot(root);
  root.AddComponent<Gameplay::UI::CrosshairScreen>();
  const auto part = [&root](glm::vec2 position, glm::vec2 size) {
    for (const auto& [color, grow] : {std::pair{MarkShadow, 4.0f}, std::pair{Mark, 0.0f}}) {
      Engine::Image& image =
          UiBuild::Panel(root.GetTransform(), "Mark", color, (std::min(size.x, size.y) + grow) * 0.5f);
      image.Rect().SetAnchor({0.5f, 0.5f}).SetSize(size + grow).SetPosition(position);
      image.raycastTarget = false;
    }
  };
  part({0.0f, 0.0f}, {8.0f, 8.0f});
  for (glm::vec2 direction : {glm::vec2{1, 0}, glm::vec2{-1, 0}, glm::vec2{0, 1}, glm::vec2{0, -1}})
    part(direction * 26.0f, direction.x != 0.0f ? glm::vec2{18.0f, 5.0f} : glm::vec2{5.0f, 18.0f});
}

void BuildProtectHint(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<Gameplay::UI::ProtectTutorialScreen>();
  Engine::Image& panel = UiBuild::Panel(root.GetTransform(), "Hint", HudBack, 30.0f);
  // High on the screen, where the turret's barrel is not, and clear of the bars at the top left.
  panel.Rect().SetAnchor({0.5f, 1.0f}).SetSize({560.0f, 60.0f}).SetPosition({0.0f, -150.0f});
  panel.raycastTarget = false;
  UiBuild::Text(panel.GetTransform(), "Drag to aim, hold to fire", 32.0f, HudText, true).Rect().Stretch();
  root.AddComponent<Kiv::Injection::AutoInjector>()->Add(screen);
}

} // namespace

const Engine::Template& Joystick() { return FindOrRegister("JoystickScreen", BuildJoystick); }
const Engine::Template& Crosshair() { return FindOrRegister("CrosshairScreen", BuildCrosshair); }
const Engine::Template& ProtectHint() { return FindOrRegister("ProtectTutorialScreen", BuildProtectHint); }

} // namespace Content::RunScreens
