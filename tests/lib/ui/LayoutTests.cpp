/*
 * Checks canvas scaling, anchoring, layout groups, size fitters and text wrapping by comparing
 * computed rectangles with values worked out by hand. Each test builds a small tree under the
 * fixture's canvas, sets its sizes and calls Layout, which runs the whole layout for a given
 * screen size; results are read only after that. GetRect is in canvas units with y pointing up,
 * while ScreenRect is in pixels.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares the corner with the smallest x and y, plus the size, with a small tolerance for float
// rounding.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.X, x, 1e-3f);
  EXPECT_NEAR(r.Y, y, 1e-3f);
  EXPECT_NEAR(r.Width, w, 1e-3f);
  EXPECT_NEAR(r.Height, h, 1e-3f);
}

class LayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    SceneManager::Register("S", [](Scene&) {});
    SceneManager::LoadSceneNow("S");
    GameObject* root = GameObject::Create("Canvas");
    _canvas = root->AddComponent<Canvas>();
    // Equals the default screen of Layout, so the scale is 1 and canvas units match pixels unless
    // a test passes another screen or resolution.
    _canvas->referenceResolution = {800, 600};
  }
  void TearDown() override { Runtime::Reset(); }

  // Without a parent the new object hangs directly under the canvas. A fresh rect is centred on
  // its parent and is 100 units high until a test changes it.
  RectTransform& Child(const char* name, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : &_canvas->GetTransform());
    return RectTransform::Of(*o);
  }
  void Layout(glm::vec2 screen = {800, 600}) { UiSystem::LayoutAll(screen); }

  Canvas* _canvas = nullptr;
};

TEST_F(LayoutTest, ScaleFactorMatchesWidthHeightOrBlendsInLogSpace) {
  struct Case {
    ScreenMatchMode mode;
    float match;
    glm::vec2 screen;
    float scale;
  };
  // The two candidate scales are screen width / 800 and screen height / 600. Match 0 takes the
  // first and match 1 the second; at 0.5 their logarithms are averaged, so 2 and 0.5 give log2
  // values 1 and -1, mean 0, scale 1. For 400x1200 the candidates are 0.5 and 2: Expand takes the
  // smaller and Shrink the larger.
  const Case cases[] = {
      {ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1600, 600}, 2.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 1.0f, {1600, 600}, 1.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1600, 300}, 1.0f}, // doubling and halving cancel
      {ScreenMatchMode::Expand, 0.0f, {400, 1200}, 0.5f},
      {ScreenMatchMode::Shrink, 0.0f, {400, 1200}, 2.0f},
  };
  for (const Case& c : cases) {
    _canvas->screenMatchMode = c.mode;
    _canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(_canvas->ComputeScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
  // In this mode the screen size plays no part and the fixed factor is returned as it is.
  _canvas->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  _canvas->scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(_canvas->ComputeScaleFactor({123, 456}), 1.5f);
}

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRectAndTheCanvasScalesItToPixels) {
  _canvas->screenMatchMode = ScreenMatchMode::Expand;
  RectTransform& corner = Child("Corner");
  // The expected numbers put the rect's own top right corner at the anchor: x = 800 - 10 - 100 =
  // 690 and y = 600 - 20 - 50 = 530. At scale 2 these become 1380 and 1060 pixels.
  corner.SetAnchor({1, 1}).SetSize({100, 50}).SetPosition({-10, -20});
  RectTransform& band = Child("Band");
  // With separate anchors the size is relative to the span between them. The span is 800 by 300,
  // so a width delta of -40 gives 760, and the centred pivot splits the loss into 20 on each side.
  band.SetAnchors({0, 0}, {1, 0.5f});
  band.sizeDelta = {-40, 0};
  band.pivot = {0.5f, 0};
  Layout({1600, 1200});
  EXPECT_FLOAT_EQ(_canvas->ScaleFactor(), 2.0f);
  ExpectRect(corner.GetRect(), 690, 530, 100, 50);
  ExpectRect(corner.ScreenRect(), 1380, 1060, 200, 100);
  ExpectRect(band.GetRect(), 20, 0, 760, 300);
}

TEST_F(LayoutTest, PortraitScreenWidensTheCanvasOnItsLongAxis) {
  _canvas->screenMatchMode = ScreenMatchMode::Expand;
  _canvas->referenceResolution = {800, 800};
  // The candidates are 720 / 800 = 0.9 and 1280 / 800 = 1.6. Expand takes 0.9, so the width stays
  // at 800 and the height grows to about 1422.
  Layout({720, 1280});
  EXPECT_NEAR(_canvas->Size().x, 800, 1e-3f);
  EXPECT_NEAR(_canvas->Size().y, 800 * 1280.0f / 720.0f, 1e-2f);
}

TEST_F(LayoutTest, LocalScaleShrinksTheDrawnRectAboutItsPivotAndCarriesToChildren) {
  RectTransform& parent = Child("Parent");
  parent.SetSize({200, 100});
  // The rect is centred at 400, 300, and halving it about that point gives 100x50 at 350, 275.
  // GetRect leaves the scale out; it shows only in ScreenRect, for the parent and the child that
  // fills it.
  parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  RectTransform& inner = Child("Inner", &parent.GetTransform());
  inner.Stretch();
  Layout();
  ExpectRect(parent.GetRect(), 300, 250, 200, 100);
  ExpectRect(parent.ScreenRect(), 350, 275, 100, 50);
  ExpectRect(inner.ScreenRect(), 350, 275, 100, 50);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
  RectTransform& column = Child("Column");
  column.SetSize({200, 300});
  auto* group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  // The third value is the top padding: A's top lies at 450 - 20 = 430, so its bottom is at 390. B
  // follows below the spacing at 390 - 5 - 30 = 355. Both are centred on x = 400.
  group->padding = {10, 10, 20, 0};
  group->spacing = 5;
  group->childAlignment = TextAnchor::UpperCenter;
  RectTransform& a = Child("A", &column.GetTransform());
  a.SetSize({100, 40});
  RectTransform& b = Child("B", &column.GetTransform());
  b.SetSize({60, 30});
  RectTransform& hidden = Child("Hidden", &column.GetTransform());
  hidden.GetGameObject().SetActive(false);
  Layout();
  // Column spans x 300..500, y 150..450.
  ExpectRect(a.GetRect(), 350, 390, 100, 40);
  ExpectRect(b.GetRect(), 370, 355, 60, 30);
}

TEST_F(LayoutTest, ControlledChildSizesShareTheSpaceByFlexibleWeight) {
  RectTransform& row = Child("Row");
  row.SetSize({400, 50});
  auto* group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->controlChildWidth = group->controlChildHeight = true;
  group->childForceExpandHeight = true;
  group->spacing = 10;
  RectTransform& fixed = Child("Fixed", &row.GetTransform());
  // Has no flexible width, so it gets none of the spare space and stays at 90.
  fixed.GetGameObject().AddComponent<LayoutElement>()->preferredWidth = 90;
  RectTransform& wide = Child("Wide", &row.GetTransform());
  auto* element = wide.GetGameObject().AddComponent<LayoutElement>();
  element->preferredWidth = 100;
  element->flexibleWidth = 3;
  RectTransform& narrow = Child("Narrow", &row.GetTransform());
  auto* e2 = narrow.GetGameObject().AddComponent<LayoutElement>();
  e2->preferredWidth = 0;
  e2->flexibleWidth = 1;
  Layout();
  // 400 - 2 * 10 spacing - 190 preferred = 190 spare, shared 3:1.
  EXPECT_NEAR(fixed.GetRect().Width, 90, 1e-3f);
  // Three of the four shares of 190 are 142.5, added to the preferred 100. The remaining share of
  // 47.5 goes to the narrow child, whose preferred width is 0.
  EXPECT_NEAR(wide.GetRect().Width, 100 + 142.5f, 1e-3f);
  EXPECT_NEAR(narrow.GetRect().Width, 47.5f, 1e-3f);
  // The last child ends exactly at the row's edge, so the widths and the spacing use up the whole
  // row.
  EXPECT_NEAR(narrow.GetRect().Max().x, row.GetRect().Max().x, 1e-3f);
  EXPECT_NEAR(wide.GetRect().Height, 50, 1e-3f);
}

TEST_F(LayoutTest, ShortSpaceShrinksControlledChildrenTowardsTheirMinimum) {
  RectTransform& row = Child("Row");
  row.SetSize({150, 50});
  auto* group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->controlChildWidth = true;
  for (const char* name : {"A", "B"}) {
    auto* e = Child(name, &row.GetTransform()).GetGameObject().AddComponent<LayoutElement>();
    // The two children prefer 200 in total and need at least 100, but the row has 150. That is
    // halfway between, so each gets 50 + 0.5 * (100 - 50) = 75.
    e->minWidth = 50;
    e->preferredWidth = 100;
  }
  Layout();
  for (Transform* child : row.GetTransform().Children()) EXPECT_NEAR(ChildRect(*child)->GetRect().Width, 75, 1e-3f);
}

TEST_F(LayoutTest, FitterSizesAGroupToItsChildrenAndALabelToItsText) {
  RectTransform& column = Child("Column");
  auto* group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group->padding = {5, 5, 5, 5};
  group->spacing = 10;
  auto* fitter = column.GetGameObject().AddComponent<ContentSizeFitter>();
  // The width follows the widest child, 120 + 5 + 5 = 130. The height is the sum, 20 + 30 plus 10
  // spacing and 5 + 5 padding, which gives 70.
  fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
  Child("A", &column.GetTransform()).SetSize({80, 20});
  Child("B", &column.GetTransform()).SetSize({120, 30});

  RectTransform& text = Child("Text");
  auto* label = text.GetGameObject().AddComponent<Label>();
  label->fontSize = 20;
  label->SetText("Hello");
  auto* textFitter = text.GetGameObject().AddComponent<ContentSizeFitter>();
  textFitter->horizontalFit = FitMode::PreferredSize;
  Layout();
  EXPECT_NEAR(column.GetRect().Width, 130, 1e-3f);
  EXPECT_NEAR(column.GetRect().Height, 70, 1e-3f);
  EXPECT_NEAR(text.GetRect().Width, label->GetFont().LineWidth("Hello", 20), 0.5f);
  EXPECT_NEAR(text.GetRect().Height, 100, 1e-3f); // vertical left alone
}

TEST_F(LayoutTest, NestedFittedGroupsGrowWithTheirContentInOneFrame) {
  RectTransform& outer = Child("Outer");
  outer.GetGameObject().AddComponent<VerticalLayoutGroup>();
  auto* f1 = outer.GetGameObject().AddComponent<ContentSizeFitter>();
  f1->verticalFit = FitMode::PreferredSize;
  RectTransform& inner = Child("Inner", &outer.GetTransform());
  inner.GetGameObject().AddComponent<VerticalLayoutGroup>();
  auto* f2 = inner.GetGameObject().AddComponent<ContentSizeFitter>();
  f2->verticalFit = FitMode::PreferredSize;
  Child("Leaf", &inner.GetTransform()).SetSize({10, 40});
  Layout();
  EXPECT_NEAR(outer.GetRect().Height, 40, 1e-3f);
  // A single Layout call must carry the change all the way up: the inner group grows to 40 + 25 =
  // 65, and the outer one has to see that new height in the same pass.
  Child("Leaf2", &inner.GetTransform()).SetSize({10, 25});
  Layout();
  EXPECT_NEAR(inner.GetRect().Height, 65, 1e-3f);
  EXPECT_NEAR(outer.GetRect().Height, 65, 1e-3f);
}

TEST_F(LayoutTest, NestedCanvasIsLaidOutAsPartOfItsParent) {
  RectTransform& panel = Child("Panel");
  panel.SetSize({200, 100});
  auto* nested = panel.GetGameObject().AddComponent<Canvas>();
  RectTransform& inner = Child("Inner", &panel.GetTransform());
  inner.Stretch(10);
  // The nested canvas takes over the root's scale of 2 and does not work out one of its own.
  Layout({1600, 1200});
  EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2.0f);
  Layout();
  ExpectRect(panel.GetRect(), 300, 250, 200, 100);
  // Stretch(10) insets all four sides, so 200x100 shrinks to 180x80 and the corner moves by 10 on
  // both axes.
  ExpectRect(inner.GetRect(), 310, 260, 180, 80);
}

TEST_F(LayoutTest, WrappedLabelBreaksAtSpacesAndReportsItsHeight) {
  RectTransform& text = Child("Text");
  text.SetSize({120, 10});
  auto* label = text.GetGameObject().AddComponent<Label>();
  label->fontSize = 20;
  label->wrapping = true;
  label->SetText("one two three four");
  const float line = label->GetFont().LineHeight(20);
  // Measuring with a width limit also fills the label's layout, so the line count and items below
  // belong to this width of 120.
  const glm::vec2 size = label->TextSize(120);
  EXPECT_GT(label->Layout().LineCount(), 1);
  EXPECT_LE(size.x, 120.0f);
  EXPECT_NEAR(size.y, line * float(label->Layout().LineCount()), 1e-3f);
  // No line starts with a space's worth of offset: every line's first glyph sits near x 0.
  std::vector<float> firstX(size_t(label->Layout().LineCount()), 1e9f);
  // Keeps the smallest left edge per line. A line without items would stay at 1e9 and fail the
  // check that follows.
  for (const auto& item : label->Layout().Items())
    firstX[size_t(item.Line)] = std::min(firstX[size_t(item.Line)], item.Min.x);
  for (float x : firstX) EXPECT_LT(x, 3.0f);
  // A word longer than the line breaks inside itself rather than overflowing.
  label->SetText("abcdefghijklmnopqrstuvwxyz");
  // There is no space to break at, so the limit holds only if the word itself is split.
  EXPECT_LE(label->TextSize(120).x, 120.0f);
}

} // namespace
