/*
 * Lays out the shared parts of the run's dialogs. Panel comes first, since the transform it
 * returns is the parent that rows, buttons and button rows are added to. Heights travel upwards:
 * each part states a preferred height, the panel's column adds them up with spacing and padding,
 * and the fitter gives the panel that height. Nothing is kept between calls.
 */
#include "content/run/RunDialog.h"

#include "content/home/HomeStyle.h"
#include "content/home/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Content::RunDialog {
namespace {
using Engine::RectTransform;

constexpr float ButtonHeight = 96.0f;

// Adds a new LayoutElement on each call, so call it once per object.
void Height(Engine::GameObject& o, float height) { o.AddComponent<Engine::LayoutElement>()->preferredHeight = height; }
} // namespace

Engine::Transform& Panel(Engine::GameObject& root, float width, Engine::Padding padding) {
  RectTransform::Of(root).Stretch();
  Engine::Image& backdrop = UiBuild::Panel(root.GetTransform(), "Backdrop", HomeStyle::Backdrop);
  backdrop.Rect().Stretch();
  // The backdrop is made before the panel so that it lies behind it, and it fills the root so that
  // its blocker covers the whole screen.
  backdrop.GetGameObject().AddComponent<Engine::PointerBlocker>();

  Engine::Image& panel = UiBuild::Panel(root.GetTransform(), "Panel", HomeStyle::Panel, 30);
  panel.outlineWidth = 3;
  panel.outlineColor = HomeStyle::PanelEdge;
  // Only the width is fixed. The height of 0 is replaced by the fitter: the pause menu's rows of
  // 76, 44 and three times 96 make 408, and with four gaps of 18 and padding of 62 the panel is
  // 542 tall.
  panel.Rect().SetAnchor({0.5f, 0.5f}).SetSize({width, 0});
  panel.GetGameObject().AddComponent<Engine::PointerBlocker>();
  auto* column = panel.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->padding = padding;
  column->spacing = 18;
  column->controlChildWidth = true;
  column->controlChildHeight = true;
  column->childForceExpandWidth = true;
  panel.GetGameObject().AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::FitMode::PreferredSize;
  return panel.GetTransform();
}

// The height is given by the caller and not measured, so text that wraps to more lines than fit
// does not make the row grow.
Engine::Label& Row(Engine::Transform& panel, std::string_view text, float size, const Engine::Color& color,
                   float height, bool bold) {
  Engine::Label& label = UiBuild::Text(panel, text, size, color, bold);
  label.wrapping = true;
  label.raycastTarget = false;
  Height(label.GetGameObject(), height);
  return label;
}

Engine::Button& WideButton(Engine::Transform& parent, std::string_view name, std::string_view icon,
                           std::string_view caption, const Engine::Color& face, const Engine::Color& edge) {
  Engine::Button& button = UiBuild::RoundButton(parent, name, face, edge, 26);
  Height(button.GetGameObject(), ButtonHeight);
  auto* row = button.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->spacing = 14;
  // This group is not told to size its children, so the icon and the caption each get a size of
  // their own.
  UiBuild::Icon(button.GetTransform(), icon).Rect().SetSize({44, 44});
  Engine::Label& label = UiBuild::Text(button.GetTransform(), caption, 36, {1, 1, 1, 1}, true);
  // The width is measured from the caption as it is now; a caption changed later keeps this width
  // unless it is set again.
  label.Rect().SetSize({label.TextSize().x, 60});
  label.raycastTarget = false;
  return button;
}

// Buttons added here divide the width left after the gaps. In a panel 560 wide with the default
// padding the row has 496 units, so two buttons share 476.
Engine::Transform& ButtonRow(Engine::Transform& panel) {
  RectTransform& row = UiBuild::Node(panel, "Buttons");
  Height(row.GetGameObject(), ButtonHeight);
  auto* group = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  group->spacing = 20;
  group->controlChildWidth = true;
  group->controlChildHeight = true;
  group->childForceExpandWidth = true;
  group->childForceExpandHeight = true;
  return row.GetTransform();
}

} // namespace Content::RunDialog
