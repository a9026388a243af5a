/*
 * Tests rich text parsing, the interactive widgets, label layout and the drawn icon atlases. The
 * widget tests share a canvas and place widgets at fixed screen rectangles. Injected pointer
 * events wait in a queue until a frame dispatches them, and hits are decided by the rectangles of
 * the last layout. That is why most tests run a frame before the first press and another after
 * each batch of input.
 */
#include "content/icons/GameIcons.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/IconPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSounds.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Flattens the parsed runs into strings such as "sprite:coin" and "text:12", so a whole result can
// be compared and printed at once.
std::vector<std::string> Describe(std::string_view text) {
  std::vector<RichTextRun> runs;
  ParseRichText(text, runs);
  std::vector<std::string> out;
  for (const RichTextRun& r : runs)
    out.push_back((r.Type == RichTextRun::Kind::Sprite ? "sprite:" : "text:") + std::string(r.Value));
  return out;
}

TEST(RichTextTest, SpriteTagsSplitTheTextAndAnythingElseStaysPlain) {
  using V = std::vector<std::string>;
  struct Case {
    std::string_view Text;
    V Runs;
  };
  // A tag counts only with a space after the word sprite, a name that is not empty, matched quotes
  // and a closing bracket; spaces elsewhere in it are allowed. A malformed tag stays in the text
  // character for character. In "<<sprite name=star>" the first bracket becomes text and the tag
  // after it is still found. Empty input gives no runs at all, not one empty run.
  const Case cases[] = {
      {"<sprite name=coin>12", {"sprite:coin", "text:12"}},
      {"a<sprite name=\"gem\">b", {"text:a", "sprite:gem", "text:b"}},
      {"< sprite  name = heart >", {"sprite:heart"}},
      {"<sprite name=a><sprite name=b>", {"sprite:a", "sprite:b"}},
      {"x < y and <b>bold</b>", {"text:x < y and <b>bold</b>"}},
      {"<sprite name=>", {"text:<sprite name=>"}},
      {"<sprite name=coin", {"text:<sprite name=coin"}},
      {"<spritename=coin>", {"text:<spritename=coin>"}},
      {"<sprite name=\"coin>", {"text:<sprite name=\"coin>"}},
      {"<<sprite name=star>", {"text:<", "sprite:star"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.Text), c.Runs) << c.Text;
}

class WidgetTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    Tweens::Install();
    SceneManager::Register("S", [](Scene&) {});
    SceneManager::LoadSceneNow("S");
    _canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    // One canvas unit is one pixel in this mode, so widget rectangles and pointer positions use
    // the same numbers.
    _canvas->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  }
  void TearDown() override {
    // A test's click handler may refer to that test's local variables, which are gone by now, so
    // it must be removed.
    UiSounds::SetClick({});
    Runtime::Reset();
  }

  // Creates a child of the canvas covering r, measured from the corner. The image goes on before
  // T; it gives the widget a graphic to be hit and is the one a button tints.
  template <class T> T* Widget(const char* name, Rect r) {
    GameObject* o = GameObject::Create(name, &_canvas->GetTransform());
    RectTransform::Of(o->GetTransform().GetGameObject()).SetAnchor({0, 0}).SetPosition(r.Min()).SetSize(r.Size());
    o->AddComponent<Image>();
    return o->AddComponent<T>();
  }
  // One frame: queued pointers are dispatched, then the UI lays out (as it does every frame).
  void Frame() { FrameLoop::RunFrame(1.0f / 60.0f); }

  Canvas* _canvas = nullptr;
};

TEST_F(WidgetTest, SliderFollowsPressAndDragAndClampsOffTheEnds) {
  auto* slider = Widget<Slider>("Slider", {100, 100, 200, 20});
  std::vector<float> seen;
  slider->OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  Frame();
  // The bar runs from x = 100 to 300, so a press at 150 gives 50 / 200 = 0.25.
  Input::InjectPointerDown(1, {150, 110});
  Frame();
  Input::InjectPointerMove(1, {400, 300}); // far off the bar: still the slider's, clamped
  Frame();
  Input::InjectPointerMove(1, {0, 110});
  // The release is at the same place as the move before it, so the value does not change again and
  // only three notifications arrive in total.
  Input::InjectPointerUp(1, {0, 110});
  Frame();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(seen[1], 1.0f);
  EXPECT_FLOAT_EQ(seen[2], 0.0f);
  // Sets the value silently; SetValue with the same 0.7 then finds no change and stays silent too.
  slider->SetValueWithoutNotify(0.7f);
  slider->SetValue(0.7f);
  EXPECT_EQ(seen.size(), 3u);
}

// Without a window the UI lays out and takes taps at the same rects, and builds no quads.
TEST_F(WidgetTest, HeadlessFramesLayOutAndRouteTapsButBuildNoMesh) {
  auto* button = Widget<Button>("Button", {100, 80, 120, 60});
  int clicks = 0, meshes = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  auto* image = button->GetGameObject().GetComponent<Image>();
  image->OnModifyMesh.Subscribe([&](UiMesh&) { ++meshes; });
  GameObject* text = GameObject::Create("Text", &button->GetTransform());
  RectTransform::Of(*text).Stretch();
  auto* label = text->AddComponent<Label>();
  label->SetText("Play");
  label->OnModifyMesh.Subscribe([&](UiMesh&) { ++meshes; });
  Frame();
  EXPECT_EQ(RectTransform::Of(button->GetGameObject()).ScreenRect(), (Rect{100, 80, 120, 60}));
  // Text is laid out even though no quads are built for it.
  EXPECT_GT(label->Layout().Items().size(), 0u);
  Input::InjectPointerDown(1, {150, 100});
  Input::InjectPointerUp(1, {150, 100});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(meshes, 0);
  EXPECT_EQ(RenderSystem::Screen().QuadCount(), 0u);

  RenderSystem::Screen().SetRecording(true); // as with a window
  UiSystem::RunFrame();
  // One mesh comes from the button's image and one from the label.
  EXPECT_EQ(meshes, 2);
  EXPECT_GT(RenderSystem::Screen().QuadCount(), 4u);
  // The screen batch is shared, so it is emptied and recording is turned off again for the tests
  // that follow.
  RenderSystem::Screen().Clear();
  RenderSystem::Screen().SetRecording(false);
}

TEST_F(WidgetTest, SliderMovesItsFillAndHandleAnchors) {
  auto* slider = Widget<Slider>("Slider", {0, 0, 100, 10});
  auto& fill = RectTransform::Of(*GameObject::Create("Fill", &slider->GetTransform()));
  auto& handle = RectTransform::Of(*GameObject::Create("Handle", &slider->GetTransform()));
  slider->fillRect = &fill;
  slider->handleRect = &handle;
  slider->SetValue(0.4f);
  // The fill stretches to 0.4 of the width, while the handle has both x anchors at 0.4 and so
  // moves without stretching. No frame is needed, as SetValue writes the anchors at once.
  EXPECT_EQ(fill.anchorMax, glm::vec2(0.4f, 1.0f));
  EXPECT_EQ(handle.anchorMin, glm::vec2(0.4f, 0.0f));
  EXPECT_EQ(handle.anchorMax, glm::vec2(0.4f, 1.0f));
}

TEST_F(WidgetTest, ToggleFlipsOnClickShowsItsGraphicsAndIgnoresAReleaseOutside) {
  auto* toggle = Widget<Toggle>("Toggle", {0, 0, 50, 50});
  GameObject* check = GameObject::Create("Check", &toggle->GetTransform());
  toggle->onGraphic = check;
  std::vector<bool> seen;
  toggle->OnValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  Frame();
  EXPECT_FALSE(check->ActiveSelf());
  Input::InjectPointerDown(1, {10, 10});
  Input::InjectPointerUp(1, {10, 10});
  Frame();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->ActiveSelf());
  Input::InjectPointerDown(1, {10, 10});
  // Pressed inside but released outside: the toggle keeps its state and raises nothing.
  Input::InjectPointerUp(1, {300, 300});
  Frame();
  EXPECT_EQ(seen, std::vector<bool>{true});
  // The toggle is already on, so setting it again must not notify.
  toggle->SetIsOn(true);
  EXPECT_EQ(seen.size(), 1u);
}

// Stands for the game world behind the UI: it accepts every pointer event and counts the presses
// that reach it.
struct WorldCatcher : IPointerHandler {
  int Downs = 0;
  bool OnPointerDown(const PointerEvent&) override { return ++Downs, true; }
  bool OnPointerDrag(const PointerEvent&) override { return true; }
  bool OnPointerUp(const PointerEvent&) override { return true; }
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOverItAndDisabledButtonsLetTheWorldHaveTaps) {
  auto* button = Widget<Button>("Button", {100, 100, 100, 50});
  WorldCatcher world;
  // At World priority it receives only the presses that the UI does not take.
  Input::AddPointerHandler(world, PointerPriority::World);
  int clicks = 0, sounds = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  UiSounds::SetClick([&] { ++sounds; });
  Frame();
  const auto tap = [&](glm::vec2 down, glm::vec2 up) {
    Input::InjectPointerDown(1, down);
    Input::InjectPointerUp(1, up);
    Frame();
  };
  // The object's own image is the target graphic when none is set.
  auto* image = button->GetGameObject().GetComponent<Image>();
  // Press and release are put in separate frames here, so the pressed tint can be seen in between.
  Input::InjectPointerDown(1, {150, 120});
  Frame();
  EXPECT_EQ(image->Tint(), button->pressedColor);
  Input::InjectPointerUp(1, {150, 120});
  Frame();
  EXPECT_EQ(image->Tint(), button->normalColor);
  tap({150, 120}, {10, 10}); // dragged off before letting go
  EXPECT_EQ(clicks, 1);
  // Two sounds for one click: the sound belongs to the press, so the press that was dragged off
  // also made one.
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(world.Downs, 0);
  button->SetInteractable(false);
  // A button that is not interactable takes no press, so this one falls through to the world.
  tap({150, 120}, {150, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.Downs, 1);
  // The catcher is a local variable and must be unregistered before it goes out of scope.
  Input::RemovePointerHandler(world);
}

TEST_F(WidgetTest, TopmostGraphicDecidesAndInactiveObjectsAreNotHit) {
  auto* below = Widget<Button>("Below", {0, 0, 100, 100});
  auto* above = Widget<Button>("Above", {50, 50, 100, 100});
  Frame();
  // Both rectangles contain (75, 75), and the button created later lies on top; (25, 25) is inside
  // the lower one alone.
  EXPECT_EQ(UiSystem::Raycast({75, 75}), above);
  EXPECT_EQ(UiSystem::Raycast({25, 25}), below);
  // Takes effect in the very next raycast, without a new layout.
  above->GetGameObject().SetActive(false);
  EXPECT_EQ(UiSystem::Raycast({75, 75}), below);
  // A label over the button but outside its hierarchy shields it: the tap is not the button's.
  GameObject* cover = GameObject::Create("Cover", &_canvas->GetTransform());
  RectTransform::Of(*cover).SetAnchor({0, 0}).SetSize({30, 30});
  cover->AddComponent<Label>();
  Frame();
  EXPECT_EQ(UiSystem::Raycast({10, 10}), nullptr);
  // A child label of the button hands its taps to the button.
  cover->GetTransform().SetParent(&below->GetTransform(), false);
  Frame();
  EXPECT_EQ(UiSystem::Raycast({10, 10}), below);
}

TEST_F(WidgetTest, ReleasingAfterTheButtonWasDestroyedIsSafe) {
  auto* button = Widget<Button>("Button", {0, 0, 100, 100});
  int clicks = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  Frame();
  // Pointer 3 is held down by the button when the button is destroyed, so its later move and
  // release have no target left and must not click.
  Input::InjectPointerDown(3, {50, 50});
  Frame();
  GameObject::Destroy(&button->GetGameObject());
  Frame();
  Input::InjectPointerMove(3, {60, 60});
  Input::InjectPointerUp(3, {60, 60});
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, LabelDrawsInlineSpritesAsTallAsALineAndWarnsOnceAboutUnknownOnes) {
  Content::GameIcons::Ensure();
  GameObject* o = GameObject::Create("Label", &_canvas->GetTransform());
  RectTransform::Of(*o).SetAnchor({0, 0}).SetSize({400, 60});
  auto* label = o->AddComponent<Label>();
  label->fontSize = 30;
  label->SetText("<sprite name=coin> 250");
  Frame();
  const auto& items = label->Layout().Items();
  // One sprite and the digits 2, 5 and 0; the space makes no item and only moves the digits along.
  ASSERT_EQ(items.size(), 4u);
  ASSERT_NE(items[0].SpriteRef, nullptr);
  EXPECT_EQ(items[0].SpriteRef->Name, "coin");
  // Descent is subtracted because it is negative below the baseline, so the sprite spans the full
  // height from descent to ascent.
  EXPECT_NEAR(items[0].Size.y, label->Layout().Ascent() - label->GetFont().Descent(30), 1e-3f);
  EXPECT_GT(items[1].Min.x, items[0].Min.x + items[0].Size.x);

  Engine::LogCapture log;
  label->SetText("<sprite name=nothing>1");
  // Two frames with the same unknown name give one warning, and the sprite is left out, leaving
  // only the digit.
  Frame();
  Frame();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(label->Layout().Items().size(), 1u);
}

TEST_F(WidgetTest, HeadlessIconAtlasesPaintNothingButKeepEverySprite) {
  // Static, so the recipe lambdas can count without capturing anything.
  static int painted = 0;
  const IconRecipe recipes[] = {{"dot", [](IconPainter&) { ++painted; }}, {"ring", [](IconPainter&) { ++painted; }}};
  Application::SetHeadless(true);
  const auto atlas = DrawIconAtlas("Headless", recipes, 16);
  // Headless mode is switched off again before the second atlas is drawn, so that one does run the
  // recipes.
  Application::SetHeadless(false);
  EXPECT_EQ(painted, 0);
  for (const char* name : {"dot", "ring"}) {
    const Sprite* sprite = SpriteAtlas::FindSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->Atlas, atlas->GetSprite(name)->Atlas) << name;
    EXPECT_EQ(sprite->Size, glm::vec2(16.0f)) << name;
  }
  const auto windowed = DrawIconAtlas("Windowed", recipes, 16);
  EXPECT_EQ(painted, 2);
  // Equal UVs show that the packing does not depend on whether the icons were painted.
  for (const char* name : {"dot", "ring"}) EXPECT_EQ(windowed->GetSprite(name)->UV, atlas->GetSprite(name)->UV) << name;
}

TEST_F(WidgetTest, IconAtlasHasEveryIconWithOpaqueMiddlesAndClearCorners) {
  const auto& atlas = Content::GameIcons::Ensure();
  ASSERT_EQ(Content::GameIcons::Names().size(), 25u);
  for (std::string_view name : Content::GameIcons::Names()) {
    const Sprite* sprite = atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->Size, glm::vec2(Content::GameIcons::IconSize));
  }
  const Texture& texture = atlas->GetTexture();
  const Sprite* coin = atlas->GetSprite("coin");
  // Maps a point inside the icon, given as 0 to 1, through the icon's UV rectangle to a texture
  // pixel and returns its alpha. Pixels take four bytes with alpha last: in a texture 64 wide,
  // pixel (3, 2) has its alpha at byte (2 * 64 + 3) * 4 + 3 = 527.
  const auto alpha = [&](float u, float v) {
    const int x = int((coin->UV.X + u * coin->UV.Width) * float(texture.Width()));
    const int y = int((coin->UV.Y + v * coin->UV.Height) * float(texture.Height()));
    return texture.Pixels()[(size_t(y) * size_t(texture.Width()) + size_t(x)) * 4 + 3];
  };
  EXPECT_EQ(alpha(0.5f, 0.5f), 255);
  EXPECT_EQ(alpha(0.02f, 0.02f), 0);
}

} // namespace
