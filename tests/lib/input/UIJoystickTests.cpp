/*
 * Checks the on-screen joystick picture against the stick that drives it: pointer events go in as
 * screen pixels and the drawn positions come back as screen rectangles. The set-up links one
 * picture to one stick, and the tests inject input, run a frame and only then look at the result.
 */
#include "JoystickTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lib/input/JoystickPicture.h"
#include "lib/input/SingleJoystick.h"
#include "lib/input/UIJoystick.h"

using namespace Engine;
using Kiv::Inputs::SingleJoystick;
using Kiv::Inputs::UIJoystick;

namespace {
// A canvas at two pixels per unit, so that pixel and canvas positions differ.
class UIJoystickTest : public JoystickTests::InputFixture {
protected:
  void SetUp() override {
    InputFixture::SetUp();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2.0f;
    _view = &Kiv::Inputs::CreateJoystickPicture(canvas->GetTransform());
    _stick = GameObject::Create("Joystick")->AddComponent<SingleJoystick>();
    // Inner dead zone 10, outer dead zone 50 and maximum distance 60, all in screen pixels rather
    // than canvas units.
    _stick->Joystick().Configure({10.0f, 50.0f, 60.0f});
    _stick->SetUIJoystick(_view);
    Frame();
  }
  glm::vec2 BaseCentre() const { return RectTransform::Of(_view->GetGameObject()).ScreenRect().Center(); }
  glm::vec2 KnobCentre() const { return _view->StickRoot()->ScreenRect().Center(); }

  UIJoystick* _view = nullptr;
  SingleJoystick* _stick = nullptr;
};
} // namespace

TEST_F(UIJoystickTest, BaseJumpsUnderTheFingerAndKnobFollowsTheStick) {
  const glm::vec2 resting = BaseCentre();
  // The resting place is a share of the 1280 by 720 screen: x is 230.4 and y is 180.
  EXPECT_NEAR(resting.x, 0.18f * 1280.0f, 1e-3f);
  EXPECT_NEAR(resting.y, 0.25f * 720.0f, 1e-3f);

  Input::InjectPointerDown(0, {600, 400});
  Frame();
  EXPECT_NEAR(BaseCentre().x, 600.0f, 1e-3f);
  EXPECT_NEAR(BaseCentre().y, 400.0f, 1e-3f);
  EXPECT_NEAR(KnobCentre().x, 600.0f, 1e-3f);

  // The offset (40, -30) has length 50, below the maximum of 60, so the knob reaches the finger.
  Input::InjectPointerMove(0, {640, 370});
  Frame();
  EXPECT_NEAR(KnobCentre().x, 640.0f, 1e-3f); // under the finger on the scaled canvas
  EXPECT_NEAR(KnobCentre().y, 370.0f, 1e-3f);
  // An offset of 100 is cut to 60, which puts the knob at 600 + 60 = 660.
  Input::InjectPointerMove(0, {700, 400});
  Frame();
  EXPECT_NEAR(KnobCentre().x, 660.0f, 1e-3f); // held at the maximum distance

  Input::InjectPointerUp(0, {700, 400});
  Frame();
  EXPECT_NEAR(BaseCentre().x, resting.x, 1e-3f);
  EXPECT_NEAR(BaseCentre().y, resting.y, 1e-3f);
  EXPECT_NEAR(KnobCentre().x, resting.x, 1e-3f);
}

TEST_F(UIJoystickTest, EitherSideMayBeDestroyedFirst) {
  // With the picture gone, a press and a release must still run, and the stick must report null
  // instead of a stale pointer.
  GameObject::Destroy(&_view->GetGameObject());
  Frame();
  Input::InjectPointerDown(0, {600, 400});
  Input::InjectPointerUp(0, {600, 400});
  Frame();
  EXPECT_EQ(_stick->GetUIJoystick(), nullptr);

  auto* view =
      &Kiv::Inputs::CreateJoystickPicture(GameObject::Create("Canvas2")->AddComponent<Canvas>()->GetTransform());
  _stick->SetUIJoystick(view);
  // The other order: the picture outlives its stick and still has to get through a frame and its
  // own destruction.
  GameObject::Destroy(&_stick->GetGameObject());
  Frame();
  GameObject::Destroy(&view->GetGameObject());
  Frame();
}
