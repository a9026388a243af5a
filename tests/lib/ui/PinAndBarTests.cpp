/*
 * Exercises the maths and per-frame behaviour of a UI pin that follows a world object, and of a
 * slider bar that follows a unit's health. Each scene test starts from a reset runtime with one
 * empty scene, builds its objects in SetUp, and then moves the target or raises the unit's events.
 * Pin results show only after a frame has run, whereas the bar reacts inside the event call and
 * needs frames only for its hide delay and its destruction.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/IUnitHealth.h"
#include "lib/ui/WorldTargetPin.h"

#include <gtest/gtest.h>

using namespace Engine;
using Kiv::UI::HealthSliderBar;
using Kiv::UI::WorldTargetPin;

namespace {

class SceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    // The scene must be registered before it is loaded by name; its builder is empty because the
    // fixtures create their own objects.
    SceneManager::Register("S", [](Scene&) {});
    SceneManager::LoadSceneNow("S");
  }
  void TearDown() override { Runtime::Reset(); }
  void Frame(float dt = 0.1f) { FrameLoop::RunFrame(dt); }
};

TEST(WorldTargetPinMath, CornerAnchorKeepsTheScaledPointAndCentreAnchorCentresIt) {
  // The screen point is divided by the canvas scale, 300 / 2 = 150 and 200 / 2 = 100, and a corner
  // anchor subtracts nothing.
  EXPECT_EQ(WorldTargetPin::DesiredPosition({300, 200}, 2.0f, {1280, 720}, {0, 0}), glm::vec2(150, 100));
  EXPECT_EQ(WorldTargetPin::DesiredPosition({640, 360}, 1.0f, {1280, 720}, {0.5f, 0.5f}), glm::vec2(0, 0));
  // The half screen is an integer of the truncated scaled size: 1281 / 2 -> 640.
  EXPECT_EQ(WorldTargetPin::DesiredPosition({640, 0}, 2.0f, {1281, 720}, {1, 0}), glm::vec2(320 - 640, 0));
}

class PinTest : public SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameObject* cam = GameObject::Create("Camera");
    _camera = cam->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10}); // looking along +z at the origin
    _canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* pinned = GameObject::Create("Pinned", &_canvas->GetTransform());
    // With the anchor at the corner, anchoredPosition is the scaled screen point itself, so tests
    // can compare it directly with Projected().
    _rect = &RectTransform::Of(*pinned).SetAnchor({0, 0});
    // The hidden element is a child, so hiding it leaves the object that carries the pin active
    // and able to show it again.
    _element = GameObject::Create("Element", &pinned->GetTransform());
    _pin = pinned->AddComponent<WorldTargetPin>();
    _pin->canvas = _canvas;
    _pin->layoutRect = _rect;
    _pin->guiElement = _element;
    _target = GameObject::Create("Target");
    _pin->SetTarget(&_target->GetTransform());
    Frame(); // lays the canvas out once so the pin reads its scale
  }
  // Gives the expected pin position: the camera's screen point without its depth, turned from
  // pixels into canvas units by the scale factor.
  glm::vec2 Projected() const {
    const glm::vec3 p = _camera->WorldToScreenPoint(_target->GetTransform().Position());
    return glm::vec2(p) / _canvas->ScaleFactor();
  }

  Camera* _camera = nullptr;
  Canvas* _canvas = nullptr;
  RectTransform* _rect = nullptr;
  GameObject* _element = nullptr;
  WorldTargetPin* _pin = nullptr;
  GameObject* _target = nullptr;
};

TEST_F(PinTest, FollowsTheTargetAndHidesWhileItIsBehindTheCamera) {
  _target->GetTransform().SetPosition({1, 1, 0});
  Frame();
  EXPECT_TRUE(_element->ActiveSelf());
  EXPECT_NEAR(_rect->anchoredPosition.x, Projected().x, 1e-2f);
  EXPECT_NEAR(_rect->anchoredPosition.y, Projected().y, 1e-2f);
  // The camera sits at z = -10 looking along +z, so z = -20 is ten units behind it.
  _target->GetTransform().SetPosition({0, 0, -20});
  Frame();
  EXPECT_FALSE(_element->ActiveSelf());
  _target->GetTransform().SetPosition({0, 0, 5});
  Frame();
  EXPECT_TRUE(_element->ActiveSelf());
}

TEST_F(PinTest, SmoothFactorIsClampedAndConstraintsHoldACoordinate) {
  _target->GetTransform().SetPosition({2, 0, 0});
  _rect->anchoredPosition = {0, 0};
  // Clamped to 0, the factor leaves the rect where it was.
  _pin->smoothFactor = -1.0f;
  Frame();
  EXPECT_EQ(_rect->anchoredPosition, glm::vec2(0, 0));
  // One frame covers half the distance from 0 although dt is 0.1, so the factor applies per frame
  // and is not scaled by time.
  _pin->smoothFactor = 0.5f;
  Frame();
  EXPECT_NEAR(_rect->anchoredPosition.x, Projected().x * 0.5f, 1e-2f);
  // Clamped to 1, the pin lands on the target in one frame; a raw 7 would overshoot to seven times
  // the distance.
  _pin->smoothFactor = 7.0f;
  _pin->constraintY = true;
  _rect->anchoredPosition = {0, 33};
  Frame();
  EXPECT_NEAR(_rect->anchoredPosition.x, Projected().x, 1e-2f);
  EXPECT_EQ(_rect->anchoredPosition.y, 33);
}

TEST_F(PinTest, OverrideTargetWinsAndNoCameraOrCanvasDoesNothing) {
  GameObject* other = GameObject::Create("Other");
  other->GetTransform().SetPosition({-3, 0, 0});
  // The target given to SetTarget is still in place, so this checks which of the two wins.
  _pin->overrideTarget = other;
  Frame();
  EXPECT_NEAR(_rect->anchoredPosition.x, glm::vec2(_camera->WorldToScreenPoint({-3, 0, 0})).x / _canvas->ScaleFactor(),
              1e-2f);
  _pin->canvas = nullptr;
  _rect->anchoredPosition = {5, 5};
  Frame();
  EXPECT_EQ(_rect->anchoredPosition, glm::vec2(5, 5));
}

// A hand-driven health source: tests can change the values without raising an event, and so choose
// when the bar hears of it.
struct Unit : Kiv::UI::IUnitHealth {
  Event<> Changed, Initialized, BeforeDead;
  float HpValue = 10, MaxValue = 10;
  Event<>& OnHpChanged() override { return Changed; }
  Event<>& OnHpInitialized() override { return Initialized; }
  Event<>& OnBeforeDead() override { return BeforeDead; }
  float Hp() const override { return HpValue; }
  float MaxHp() const override { return MaxValue; }
  void Set(float hp) {
    // Stored before the event is raised, because a handler reads the new value back through Hp().
    HpValue = hp;
    Changed.Raise();
  }
};

class BarTest : public SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Bar", &canvas->GetTransform());
    _slider = o->AddComponent<Slider>();
    GameObject* text = GameObject::Create("Text", &o->GetTransform());
    _text = text->AddComponent<Label>();
    _bar = o->AddComponent<HealthSliderBar>();
    _bar->slider = _slider;
    _bar->healthText = _text;
  }
  Slider* _slider = nullptr;
  Label* _text = nullptr;
  HealthSliderBar* _bar = nullptr;
  Unit _unit;
};

TEST_F(BarTest, FollowsHealthRoundingTheNumberUpUntilTheUnitDies) {
  _bar->Initialize(_unit);
  _unit.Initialized.Raise();
  EXPECT_FLOAT_EQ(_slider->Value(), 1.0f);
  // 6.2 of 10 fills 0.62 of the bar, while the text rounds up to 7.
  _unit.Set(6.2f);
  EXPECT_FLOAT_EQ(_slider->Value(), 0.62f);
  EXPECT_EQ(_text->Text(), "7");
  _unit.BeforeDead.Raise();
  // BeforeDead has already made the bar unsubscribe, so this change must not move the slider.
  _unit.Set(1.0f);
  EXPECT_FLOAT_EQ(_slider->Value(), 0.62f);
  EXPECT_TRUE(_unit.Changed.Empty());
}

TEST_F(BarTest, ZeroMaxHealthShowsAnEmptyBarRatherThanNaN) {
  _bar->Initialize(_unit);
  _unit.MaxValue = 0;
  // 0 / 0 would be NaN, so the bar has to treat a zero maximum as empty.
  _unit.Set(0);
  EXPECT_FLOAT_EQ(_slider->Value(), 0.0f);
}

TEST_F(BarTest, ShowOnHitStaysHiddenUntilHitThenHidesAfterTheLastChange) {
  _bar->showOnHit = true;
  _bar->delayBeforeHide = 1.0f;
  _bar->Initialize(_unit);
  _unit.Initialized.Raise();
  EXPECT_FALSE(_bar->GetGameObject().ActiveSelf());
  _unit.Set(8);
  EXPECT_TRUE(_bar->GetGameObject().ActiveSelf());
  // 0.7 s passes after the first hit, short of the 1 s delay. The second change restarts the wait,
  // so another 0.7 s still leaves the bar visible, 1.4 s after the first hit. Five more frames
  // make 1.2 s since the last change, and it hides.
  for (int i = 0; i < 7; ++i) Frame(0.1f);
  _unit.Set(7); // restarts the wait
  for (int i = 0; i < 7; ++i) Frame(0.1f);
  EXPECT_TRUE(_bar->GetGameObject().ActiveSelf());
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FALSE(_bar->GetGameObject().ActiveSelf());
}

TEST_F(BarTest, DestroyingTheBarDropsItsSubscriptions) {
  _bar->Initialize(_unit);
  GameObject::Destroy(&_bar->GetGameObject());
  // The frame lets the destruction take effect before the unit's events are checked for leftover
  // handlers.
  Frame();
  EXPECT_TRUE(_unit.Changed.Empty());
  EXPECT_TRUE(_unit.BeforeDead.Empty());
}

} // namespace
