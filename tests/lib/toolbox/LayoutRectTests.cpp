/*
 * Checks that LayoutRectExtensions reports screen positions in pixels and changes a rectangle's
 * size without moving its anchors. A canvas with a fixed scale of 2 turns units into pixels, so
 * expected values can be worked out by hand. Rectangles are set up first and measured after
 * Layout, which has to run again after a change before the new size can be read.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "lib/toolbox/LayoutRectExtensions.h"

#include <gtest/gtest.h>

using namespace Kiv::Toolbox;
using Engine::GameObject;
using Engine::RectTransform;

namespace {
// A canvas at two pixels per unit on an 800 x 600 screen: 400 x 300 canvas units.
class LayoutRectTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::SceneManager::Register("S", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneNow("S");
    _canvas = GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    _canvas->uiScaleMode = Engine::CanvasScaleMode::ConstantPixelSize;
    _canvas->scaleFactor = 2.0f;
  }
  void TearDown() override { Engine::Runtime::Reset(); }
  RectTransform& Add(const char* name, Engine::Transform& parent) {
    return RectTransform::Of(*GameObject::Create(name, &parent));
  }
  // Takes the screen size in pixels, while the rectangles are laid out in canvas units of two
  // pixels.
  void Layout() { _canvas->Layout({800.0f, 600.0f}); }
  Engine::Canvas* _canvas = nullptr;
};
} // namespace

TEST_F(LayoutRectTest, ScreenPositionIsThePivotInPixels) {
  RectTransform& corner = Add("corner", _canvas->GetTransform()).SetAnchor({0, 0});
  corner.SetPosition({100, 50}).SetSize({40, 20});
  // A punched panel (local scale 2) with a child pinned to its top-right corner.
  RectTransform& panel = Add("panel", _canvas->GetTransform()).SetSize({100, 100});
  panel.GetTransform().SetLocalScale({2, 2, 1});
  RectTransform& child = Add("child", panel.GetTransform()).SetAnchor({1, 1});
  child.SetSize({10, 10});
  Layout();
  // Anchored at the canvas origin, so its position (100, 50) in units becomes (200, 100) in
  // pixels.
  EXPECT_EQ(LayoutRectExtensions::GetScreenPosition(corner), glm::vec2(200, 100));
  // With no anchor or position set, the panel sits at the canvas centre: (200, 150) units, or
  // (400, 300) pixels.
  EXPECT_EQ(LayoutRectExtensions::GetScreenPosition(panel), glm::vec2(400, 300));
  // Corner (250, 200) scaled about the panel's pivot (200, 150): (300, 250) units.
  EXPECT_EQ(LayoutRectExtensions::GetScreenPosition(child), glm::vec2(600, 500));
}

TEST_F(LayoutRectTest, SetSizeKeepsTheCurrentAnchors) {
  RectTransform& panel = Add("panel", _canvas->GetTransform()).SetSize({40, 20});
  RectTransform& stretched = Add("stretched", panel.GetTransform()).Stretch();
  RectTransform& fixed = Add("fixed", panel.GetTransform()).SetAnchor({0, 1});
  Layout();
  // Returns the same object, so calls can be chained.
  EXPECT_EQ(&LayoutRectExtensions::SetSize(stretched, 30, 10), &stretched);
  LayoutRectExtensions::SetSize(fixed, 7, 9);
  Layout();
  // The anchors still span the 40 x 20 panel, yet the rectangle measures 30 x 10, so the size
  // given is the final one and not an addition to the parent's.
  EXPECT_EQ(stretched.GetRect().Size(), glm::vec2(30, 10));
  EXPECT_EQ(stretched.anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(stretched.anchorMax, glm::vec2(1, 1));
  EXPECT_EQ(fixed.GetRect().Size(), glm::vec2(7, 9));
  LayoutRectExtensions::SetSize(stretched, -5, 12);
  Layout();
  // A negative width comes out as 0 and leaves the height alone.
  EXPECT_EQ(stretched.GetRect().Size(), glm::vec2(0, 12));
}
