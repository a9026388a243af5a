/*
 * Draws small widget set-ups and judges them by the pixels of the finished frame. A test places
 * objects by rectangle, adds components, calls the fixture's Render and compares sampled pixels
 * with an expected colour inside a tolerance. Rectangles, pixel reads and injected pointer
 * positions share one coordinate system, so a sample point can be worked out from the rectangle.
 * The input tests inject pointer events between renders and then look at the next frame or at
 * counters.
 */
#include "content/icons/GameIcons.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiRenderFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace Engine;
using UiTests::Near;

namespace {

class WidgetRenderTest : public UiTests::UiRenderTest {};

TEST_F(WidgetRenderTest, LabelGlyphsAreTextColouredInsideTheRectAndNowhereElse) {
  const Rect box{40, 80, 240, 60};
  auto* label = Place("Label", box).AddComponent<Label>();
  label->fontSize = 40;
  label->color = {1.0f, 0.85f, 0.1f, 1.0f};
  label->bold = true;
  label->SetText("DRILL 42");
  const FrameImage& image = Render();
  const glm::u8vec4 text = ToBytes(label->color);
  int inside = 0, outside = 0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const glm::u8vec4 p = image.At(x, y);
      // A channel sum under 30 passes for background. The bytes are promoted to int before they
      // are added, so a bright pixel cannot wrap round into that range.
      if (p.r + p.g + p.b < 30) continue;
      // Tests the pixel centre: column 279 gives 279.5 and lies in the box, which ends at 40 + 240
      // = 280, while column 280 gives 280.5 and counts as outside.
      if (box.Contains({float(x) + 0.5f, float(y) + 0.5f}))
        inside += Near(p, text, 6) ? 1 : 0;
      else
        ++outside;
    }
  EXPECT_GT(inside, 400);
  EXPECT_EQ(outside, 0);
}

TEST_F(WidgetRenderTest, PressedButtonShowsThePressedColour) {
  GameObject& o = Place("Button", {100, 80, 120, 60});
  auto* image = o.AddComponent<Image>();
  auto* button = o.AddComponent<Button>();
  button->targetGraphic = image;
  button->normalColor = {0.9f, 0.9f, 0.9f, 1.0f};
  button->pressedColor = {0.2f, 0.5f, 0.8f, 1.0f};
  // (160, 110) is the middle of the button: 100 + 120 / 2 and 80 + 60 / 2. The sample is a copy,
  // so it can be compared after later renders.
  const glm::u8vec4 normal = Render().At(160, 110);
  EXPECT_TRUE(Near(normal, ToBytes(button->normalColor)));
  Input::InjectPointerDown(1, {160, 110});
  const glm::u8vec4 pressed = Render().At(160, 110);
  EXPECT_TRUE(Near(pressed, ToBytes(button->pressedColor)))
      << int(pressed.r) << "," << int(pressed.g) << "," << int(pressed.b);
  EXPECT_FALSE(Near(pressed, normal, 20));
  Input::InjectPointerUp(1, {160, 110});
  EXPECT_TRUE(Near(Render().At(160, 110), normal));
}

TEST_F(WidgetRenderTest, RoundedImageLeavesItsCornersToTheBackground) {
  auto* image = Place("Panel", {60, 60, 200, 120}).AddComponent<Image>();
  image->color = {0.9f, 0.2f, 0.2f, 1.0f};
  image->cornerRadius = 30;
  const FrameImage& frame = Render();
  const glm::u8vec4 background = frame.At(5, 5);
  // The panel spans 60 to 260 by 60 to 180. Pixel centre (61.5, 61.5) lies about 40 from the arc
  // centre (90, 90), more than the radius of 30, so the background shows.
  EXPECT_TRUE(Near(frame.At(61, 61), background));
  EXPECT_TRUE(Near(frame.At(258, 178), background));
  EXPECT_TRUE(Near(frame.At(160, 120), ToBytes(image->color)));
  EXPECT_TRUE(Near(frame.At(160, 61), ToBytes(image->color))); // edges between the corners are filled
}

TEST_F(WidgetRenderTest, MeshModifierRecoloursTheQuadsBeforeTheyAreDrawn) {
  auto* image = Place("Gradient", {0, 0, 320, 240}).AddComponent<Image>();
  image->OnModifyMesh.Subscribe([](UiMesh& mesh) {
    for (UiQuad& q : mesh.Quads) q.Tints = {Colors::Black, Colors::Black, Colors::Blue, Colors::Blue};
  });
  const FrameImage& frame = Render();
  EXPECT_LT(frame.At(160, 2).b, 20);
  EXPECT_GT(frame.At(160, 237).b, 230);
  // Blending from 0 to 255 over 240 rows gives 120.5 / 240 * 255, about 128, in the middle row.
  EXPECT_NEAR(frame.At(160, 120).b, 128, 12);
}

TEST_F(WidgetRenderTest, IconsDrawInTheirOwnColoursAndTintableOnesTakeTheTint) {
  Content::GameIcons::Ensure();
  const auto& names = Content::GameIcons::Names();
  for (size_t i = 0; i < names.size(); ++i) {
    // Six icons a row: i = 7 is column 1, row 1, placed at (56, 124) with its centre at (80, 148),
    // the point the centre lambda computes for it.
    auto* icon = Place("Icon", {float(i % 6) * 52.0f + 4, 180 - float(i / 6) * 56.0f, 48, 48}).AddComponent<Image>();
    icon->SetSprite(names[i]);
    if (names[i] == "play") icon->color = {0.2f, 0.9f, 0.3f, 1.0f};
  }
  const FrameImage& frame = Render();
  if (const char* dir = std::getenv("DRILLER_UI_SCREENSHOTS"))
    RenderSystem::SaveScreenshot(std::string(dir) + "/icons.png");
  const auto centre = [&](std::string_view name) {
    // The name has to be in the list; an absent one would give names.size() and sample the cell
    // after the last icon.
    const size_t i = size_t(std::find(names.begin(), names.end(), name) - names.begin());
    return frame.At(int(float(i % 6) * 52.0f + 28), int(204 - float(i / 6) * 56.0f));
  };
  const glm::u8vec4 heart = centre("heart"), coin = centre("coin"), play = centre("play");
  EXPECT_GT(heart.r, 200);
  EXPECT_LT(heart.g, 90);
  EXPECT_GT(coin.r, 180);
  EXPECT_GT(coin.g, 120);
  EXPECT_LT(coin.b, 80);
  EXPECT_TRUE(Near(play, ToBytes(glm::vec4(0.2f, 0.9f, 0.3f, 1.0f)), 8));
}

struct WorldTaps : IPointerHandler {
  int Downs = 0;
  bool OnPointerDown(const PointerEvent&) override { return ++Downs, true; }
  bool OnPointerDrag(const PointerEvent&) override { return true; }
  bool OnPointerUp(const PointerEvent&) override { return true; }
};

TEST_F(WidgetRenderTest, TapOnAButtonStaysInTheUiAndATapBesideItReachesTheWorld) {
  GameObject& o = Place("Button", {100, 80, 120, 60});
  o.AddComponent<Image>();
  auto* button = o.AddComponent<Button>();
  int clicks = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  WorldTaps world;
  Input::AddPointerHandler(world, PointerPriority::World);
  Render();
  Input::InjectPointerDown(1, {150, 100});
  Input::InjectPointerUp(1, {150, 100});
  Render();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.Downs, 0);
  Input::InjectPointerDown(2, {20, 20});
  Input::InjectPointerUp(2, {20, 20});
  Render();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.Downs, 1);
  // world is a local object, so it is taken out of the input system before it goes out of scope.
  Input::RemovePointerHandler(world);
}

} // namespace
