/*
 * Tests one on-screen stick that can be steered by a finger, the keyboard or a gamepad. Input is
 * injected, a frame is run, and the stick's value and its logged events are then checked. A finger
 * has to go down inside the touch area and not be claimed by the UI, and it keeps the stick until
 * it lifts. The later tests settle which source wins when several are active: a finger over held
 * keys, and a deflected gamepad stick over held keys.
 */
#include "JoystickTestSupport.h"
#include "engine/core/GameObject.h"
#include "lib/input/SingleJoystick.h"

#include <SDL.h>
#include <glm/geometric.hpp>

using namespace Engine;
using JoystickTests::EventLog;
using Kiv::Inputs::SingleJoystick;
using Kiv::Inputs::VirtualJoystick;

namespace {
// Takes every pointer that goes down on the top strip of the screen, as a button bar would.
struct UiStrip : IPointerHandler {
  // Returning true claims the pointer, so handlers of lower priority do not get it.
  bool OnPointerDown(const PointerEvent& e) override { return e.Position.y > 650.0f; }
  bool OnPointerDrag(const PointerEvent&) override { return false; }
  bool OnPointerUp(const PointerEvent&) override { return false; }
};

// Builds a key event as SDL would deliver it. The zeroed structure leaves modifiers and repeat at
// 0, and the type is written in both places that hold it.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = key;
  return e;
}

class SingleJoystickTest : public JoystickTests::InputFixture {
protected:
  void SetUp() override {
    InputFixture::SetUp();
    _stick = GameObject::Create("Joystick")->AddComponent<SingleJoystick>();
    _stick->Joystick().Configure({10.0f, 50.0f, 60.0f});
    _stick->touchArea = {0.0f, 0.0f, 0.5f, 1.0f}; // the left half of 1280 x 720
  }
  VirtualJoystick& Stick() { return _stick->Joystick(); }
  glm::vec2 Value() { return Stick().NormalizedAdjustedPosition(); }
  SingleJoystick* _stick = nullptr;
};
} // namespace

TEST_F(SingleJoystickTest, FingerInsideTheAreaSteersAndReleaseZeroes) {
  EventLog log(Stick());
  Input::InjectPointerDown(0, {100, 100});
  Frame();
  EXPECT_EQ(log.Lines, std::vector<std::string>{"started 100,100"});
  Input::InjectPointerMove(0, {130, 100});
  Frame();
  // 30 pixels with a dead zone of 10 and full strength at 50 give (30 - 10) / (50 - 10) = 0.5.
  EXPECT_NEAR(Value().x, 0.5f, 1e-5f);
  Input::InjectPointerMove(0, {100, 400}); // far beyond the knob's reach
  Frame();
  // The finger is 300 pixels away, but the raw offset is held at 60 and the normalized value at 1.
  EXPECT_NEAR(glm::length(Stick().RawPosition()), 60.0f, 1e-4f);
  EXPECT_NEAR(Value().y, 1.0f, 1e-5f);
  Input::InjectPointerUp(0, {100, 400});
  Frame();
  EXPECT_EQ(log.Lines.back(), "released");
  EXPECT_EQ(Value(), glm::vec2(0.0f));
  EXPECT_EQ(Stick().RawPosition(), glm::vec2(0.0f));
}

TEST_F(SingleJoystickTest, IgnoresPointersOutsideItsAreaOrTakenByTheUi) {
  UiStrip ui;
  // Registered at UI priority, so the strip is asked before the joystick and can take the second
  // pointer.
  Input::AddPointerHandler(ui, PointerPriority::Ui);
  EventLog log(Stick());
  Input::InjectPointerDown(0, {900, 100}); // right half
  Input::InjectPointerDown(1, {100, 700}); // on the UI strip
  Frame();
  // Moves and lifts of a pointer whose press was not accepted must be ignored too, wherever they
  // happen.
  Input::InjectPointerMove(0, {950, 100});
  Input::InjectPointerMove(1, {150, 700});
  Input::InjectPointerUp(0, {950, 100});
  Input::InjectPointerUp(1, {150, 700});
  Frame();
  EXPECT_TRUE(log.Lines.empty());
  // The handler is a local object, so it has to be unregistered before it goes out of scope.
  Input::RemovePointerHandler(ui);
}

TEST_F(SingleJoystickTest, SecondFingerDoesNotRecentreTheStick) {
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerMove(0, {130, 100});
  // This press is also inside the left half, so it is refused because a finger already holds the
  // stick and not because of its position.
  Input::InjectPointerDown(1, {300, 300});
  Input::InjectPointerMove(1, {300, 200});
  Frame();
  EXPECT_EQ(Stick().StartPosition(), glm::vec2(100, 100));
  EXPECT_NEAR(Value().x, 0.5f, 1e-5f);
  Input::InjectPointerUp(1, {300, 200});
  Frame();
  // Lifting the second finger must not release the stick that the first one still holds.
  EXPECT_NEAR(Value().x, 0.5f, 1e-5f);
}

TEST_F(SingleJoystickTest, DisabledJoystickTakesNothingAndDisablingZeroesSilently) {
  EventLog log(Stick());
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerMove(0, {140, 100});
  Frame();
  ASSERT_GT(Value().x, 0.0f);
  _stick->SetEnabled(false);
  // Checked without running a frame: disabling zeroes the stick immediately.
  EXPECT_EQ(Value(), glm::vec2(0.0f));
  Input::InjectPointerMove(0, {150, 100});
  Input::InjectPointerUp(0, {150, 100});
  // A new finger pressed while the stick is disabled must not be remembered, or it would block the
  // stick once it is enabled again.
  Input::InjectPointerDown(1, {100, 100});
  Input::InjectPointerMove(1, {140, 100});
  Frame();
  EXPECT_EQ(Value(), glm::vec2(0.0f));
  EXPECT_FALSE(log.Has("released"));

  _stick->SetEnabled(true);
  Input::InjectPointerUp(1, {140, 100});
  // Finger 2 can take the stick, so neither finger 0 nor finger 1 still holds it. Moving from 50
  // to 80 is 30 pixels, which gives 0.5.
  Input::InjectPointerDown(2, {50, 50});
  Input::InjectPointerMove(2, {50, 80});
  Frame();
  EXPECT_NEAR(Value().y, 0.5f, 1e-5f);
}

TEST_F(SingleJoystickTest, RaisesOnUpdateEveryFrameWithTheStickValue) {
  std::vector<glm::vec2> updates;
  Stick().OnUpdate().Subscribe([&](glm::vec2 v) { updates.push_back(v); });
  Frame();
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerMove(0, {100, 70});
  Frame();
  // No input arrives before this third frame, yet the event is raised again with the value still
  // held.
  Frame();
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[0], glm::vec2(0.0f));
  EXPECT_NEAR(updates[1].y, -0.5f, 1e-5f);
  EXPECT_EQ(updates[2], updates[1]);
}

TEST_F(SingleJoystickTest, KeyboardSteersThroughChangeAndReleaseWhileNoPointerDoes) {
  EventLog log(Stick());
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT));
  Frame();
  EXPECT_NEAR(Value().x, 1.0f, 1e-5f);
  // Keys do not raise "started", since there is no touch position to report.
  EXPECT_EQ(log.Lines, std::vector<std::string>{"changed 1.00,0.00"});
  Frame();
  EXPECT_EQ(log.Lines.size(), 1u); // a held key is no change
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w));
  Frame();
  // Two keys at once give a diagonal of length 1, about 0.71 on each axis, so steering diagonally
  // is no stronger than steering straight.
  EXPECT_NEAR(Value().x, Value().y, 1e-5f);
  EXPECT_NEAR(glm::length(Value()), 1.0f, 1e-5f);
  // Both keys go up before the frame runs, so the stick goes straight from the diagonal to its
  // release.
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT, SDLK_RIGHT));
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_w));
  Frame();
  EXPECT_EQ(log.Lines.back(), "released");
  EXPECT_EQ(Value(), glm::vec2(0.0f));
}

TEST_F(SingleJoystickTest, GamepadStickSteersLikeAFingerAndWinsOverTheKeys) {
  EventLog log(Stick());
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT));
  Input::InjectGamepadAxis(Engine::GamepadAxis::LeftY, -0.6f);
  Frame();
  // The Right key is still down, so a zero here shows that the gamepad replaces the keys and is
  // not added to them.
  EXPECT_NEAR(Value().x, 0.0f, 1e-5f);
  EXPECT_NEAR(Value().y, -0.5f, 1e-5f) << "the stick's own strength past its dead zone";
  Input::InjectGamepadAxis(Engine::GamepadAxis::LeftY, 0.0f);
  Frame();
  EXPECT_NEAR(Value().x, 1.0f, 1e-5f) << "a stick at rest leaves the keys to steer";
  // The gamepad axis is already back at zero, so letting go of this key leaves no source steering
  // and the stick is released.
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT, SDLK_RIGHT));
  Frame();
  EXPECT_EQ(log.Lines.back(), "released");
}

TEST_F(SingleJoystickTest, FingerTakesOverFromTheKeyboard) {
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
  Frame();
  ASSERT_NEAR(Value().x, -1.0f, 1e-5f);
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerMove(0, {100, 130});
  Frame();
  // The Left key is still held, yet x is zero: the finger's drag straight up is the whole value.
  EXPECT_NEAR(Value().x, 0.0f, 1e-5f);
  EXPECT_NEAR(Value().y, 0.5f, 1e-5f);
  // The key goes up in the same frame as the finger, so nothing is left to steer once the finger
  // lets go.
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT));
  Input::InjectPointerUp(0, {100, 130});
  Frame();
  EXPECT_EQ(Value(), glm::vec2(0.0f));
}
