/*
 * Measures heap allocations over whole UI frames, from injected pointer input to drawing. The test
 * builds a screen of many widgets, runs it until its buffers have settled, then counts allocations
 * while a slider is dragged repeatedly. The order matters: warm-up has to exercise the same drag
 * as the measured part, or first-time growth would be counted.
 */
#include "content/icons/GameIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiRenderFixture.h"
#include "tests/support/AllocationCounter.h"

#include <string>

using namespace Engine;

namespace {

class UiAllocationTest : public UiTests::UiRenderTest {
protected:
  // A settings-like screen: a fitted column of rows, each with an icon, a rich-text label,
  // a rounded button and a slider or toggle.
  void BuildScreen() {
    // Comes first because the images and the label tags below refer to the icons by name.
    Content::GameIcons::Ensure();
    GameObject& column = Place("Column", {10, 10, 300, 220});
    auto* group = column.AddComponent<VerticalLayoutGroup>();
    group->spacing = 2;
    group->controlChildWidth = group->childForceExpandWidth = true;
    column.AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      GameObject* row = GameObject::Create("Row", &column.GetTransform());
      // Width 0 is a placeholder: the column controls its children's width and stretches the rows.
      RectTransform::Of(*row).SetSize({0, 26});
      auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
      rowGroup->spacing = 4;
      rowGroup->controlChildWidth = true;
      GameObject& icon = Place("Icon", {0, 0, 24, 24}, &row->GetTransform());
      icon.AddComponent<Image>()->SetSprite(i % 2 ? "coin" : "gem");
      icon.AddComponent<LayoutElement>()->preferredWidth = 24;
      GameObject& text = Place("Text", {0, 0, 100, 24}, &row->GetTransform());
      auto* label = text.AddComponent<Label>();
      label->fontSize = 14;
      label->SetText("<sprite name=coin> Row " + std::to_string(i));
      // The row controls widths, so 110 takes the place of the 100 given to Place. Icon, text and
      // button ask for 24 + 110 + 60, plus three gaps of 4: 206 of the column's 300.
      text.AddComponent<LayoutElement>()->preferredWidth = 110;
      GameObject& button = Place("Button", {0, 0, 60, 24}, &row->GetTransform());
      auto* image = button.AddComponent<Image>();
      image->cornerRadius = 6;
      button.AddComponent<Button>()->targetGraphic = image;
      button.AddComponent<LayoutElement>()->preferredWidth = 60;
      GameObject& control = Place("Control", {0, 0, 80, 24}, &row->GetTransform());
      control.AddComponent<Image>();
      control.AddComponent<LayoutElement>()->flexibleWidth = 1;
      if (i % 2) {
        auto* slider = control.AddComponent<Slider>();
        GameObject& fill = Place("Fill", {0, 0, 0, 0}, &control.GetTransform());
        fill.AddComponent<Image>()->color = {0.2f, 0.8f, 0.3f, 1};
        slider->fillRect = &RectTransform::Of(fill);
        // Odd rows get sliders and even rows toggles, so after the loop this points to the slider
        // of row 9, the one the test drags.
        _slider = slider;
      } else {
        control.AddComponent<Toggle>();
      }
    }
  }
  Slider* _slider = nullptr;
};

TEST_F(UiAllocationTest, SteadyFramesOfAScreenWithDozensOfWidgetsAllocateNothing) {
  BuildScreen();
  std::vector<Graphic*> graphics;
  _canvas->GetGameObject().GetComponentsInChildren(graphics);
  // Icon, label, button image and control image make four graphics in each of the ten rows; the
  // five slider fills come on top.
  ASSERT_GE(graphics.size(), 40u);
  // Warm-up: buffers grow to their steady size, and one drag reaches every code path.
  const glm::vec2 at = RectTransform::Of(_slider->GetGameObject()).ScreenRect().Center();
  for (int i = 0; i < 5; ++i) Render();
  // One drag lasts ten frames: press at 0, move 1 to 8 pixels to the right, release at the
  // starting point on 9.
  const auto drag = [&](int frame) {
    if (frame == 0) Input::InjectPointerDown(1, at);
    if (frame > 0 && frame < 9) Input::InjectPointerMove(1, at + glm::vec2(float(frame), 0));
    if (frame == 9) Input::InjectPointerUp(1, at);
  };
  for (int i = 0; i < 10; ++i) {
    drag(i);
    // Calls RunFrame and not Render, here and in the measured loop, to keep the pixel readback out
    // of the count.
    FrameLoop::RunFrame(1.0f / 60.0f);
  }
  // Created after the warm-up, so the count covers the next 30 frames: three complete drags.
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 30; ++i) {
    drag(i % 10);
    FrameLoop::RunFrame(1.0f / 60.0f);
  }
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GE(RenderSystem::Stats().ScreenQuads, 70); // the screen was really drawn
}

} // namespace
