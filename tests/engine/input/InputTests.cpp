/*
 * Checks how SDL events and injected pointers turn into handler calls and polled input state. A
 * test queues events through HandleInputEvent or the Inject calls, runs a frame to dispatch them,
 * and then compares the recorded log or the values read from Input. Expected positions are in
 * pixels with y counted from the bottom, on the 1000 by 500 screen that the fixture sets. Pausing
 * is the exception to the queue: it takes effect inside HandleInputEvent, before a frame runs.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputEvents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Records what it receives as "down 0 (10,20)" lines and takes pointers when told to.
struct Recorder : IPointerHandler {
  std::string Name;
  bool TakeDown = false;
  bool TakeDrag = false;
  // Points at the fixture's log, which the recorders of a test share, so one list shows the order
  // of calls across handlers.
  std::vector<std::string>* Log;

  Recorder(std::string name, std::vector<std::string>& log) : Name(std::move(name)), Log(&log) {}
  // Writes the line before handing back the answer, so a call that the handler declines is logged
  // too. Coordinates are cut to whole numbers.
  bool Record(const char* what, const PointerEvent& e, bool take) {
    Log->push_back(Name + " " + what + " " + std::to_string(e.PointerId) + " (" +
                   std::to_string(static_cast<int>(e.Position.x)) + "," +
                   std::to_string(static_cast<int>(e.Position.y)) + ")");
    return take;
  }
  bool OnPointerDown(const PointerEvent& e) override { return Record("down", e, TakeDown); }
  bool OnPointerDrag(const PointerEvent& e) override { return Record("drag", e, TakeDrag); }
  // The up is logged as not taken whatever the flags say; the expected logs show that the owner
  // gets it all the same.
  bool OnPointerUp(const PointerEvent& e) override { return Record("up", e, false); }
};

// x and y are fractions of the screen with y running down, as SDL reports touches. On the test
// screen (0.5, 0.5) reads (500,250), and (0, 1), the bottom left corner, reads (0,0).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Mouse positions are whole window units from the top left, unlike the fractions of a finger.
// Passing SDL_TOUCH_MOUSEID as which marks the event as one that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Fills both the scancode and the keycode, because the tests ask Input by either one.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = key;
  return e;
}

// Raw SDL range: sticks run from -32768 to 32767 with negative y meaning up, triggers from 0 to
// 32767.
SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

class InputTest : public ::testing::Test {
protected:
  void SetUp() override {
    Runtime::Reset();
    // The height is what flips y: a mouse event at y = 100 is expected at 500 - 100 = 400.
    Input::SetScreenSize(1000, 500);
  }
  void TearDown() override { Runtime::Reset(); }
  // Dispatches whatever was queued since the last call, so the tests choose which events share a
  // frame.
  static void Frame() { FrameLoop::RunFrame(0.016f); }
  std::vector<std::string> log;
};
} // namespace

// The press at y = 100 lands at 400. The two moves made while the button is down arrive as a
// single drag to the last position, where y = 125 becomes 375.
TEST_F(InputTest, MouseActsAsOneTouchWithOriginBottomLeft) {
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World);
  Engine::Detail::HandleInputEvent(MouseMotion(5, 5)); // hovering is no drag
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  Engine::Detail::HandleInputEvent(MouseMotion(150, 120));
  Engine::Detail::HandleInputEvent(MouseMotion(200, 125)); // collapses with the previous move
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONUP, 200, 125));
  // The right button starts no pointer, so this press adds no line to the log.
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(log.empty()) << "nothing is dispatched before the frame";
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"world down 0 (100,400)", "world drag 0 (200,375)", "world up 0 (200,375)"}));
}

// Seven events go in and only the three real finger ones come out. SDL's finger id 42 shows up as
// pointer 0, since handlers see small ids given out by the engine.
TEST_F(InputTest, TouchEmulatedMouseEventsAreIgnored) {
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World);
  // SDL reports one finger tap as finger events plus emulated mouse events.
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERMOTION, 42, 0.6f, 0.5f));
  Engine::Detail::HandleInputEvent(MouseMotion(600, 250, SDL_TOUCH_MOUSEID));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERUP, 42, 0.6f, 0.5f));
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONUP, 600, 250, SDL_TOUCH_MOUSEID));
  // ...and fingers made up from a real mouse would double a click.
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"world down 0 (500,250)", "world drag 0 (600,250)", "world up 0 (600,250)"}));
}

// Finger 7 gets id 0 and finger 9 gets id 1. When finger 7 lifts, id 0 is free again and goes to
// finger 11, while the up of finger 99 matches no pointer and is dropped.
TEST_F(InputTest, FingersTakeTheLowestFreeId) {
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World);
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERDOWN, 7, 0.0f, 1.0f));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERDOWN, 9, 1.0f, 0.0f));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERUP, 7, 0.0f, 1.0f));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  Engine::Detail::HandleInputEvent(Finger(SDL_FINGERUP, 99, 0.5f, 0.5f)); // never went down
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"world down 0 (0,0)", "world down 1 (1000,500)", "world up 0 (0,0)",
                                           "world down 0 (500,250)"}));
  // Finger 9 with id 1 and finger 11 with id 0 are still down.
  EXPECT_EQ(Input::PointersHeld(), 2);
  // The finger held longest is primary even though a newer one now has id 0.
  EXPECT_TRUE(Input::PrimaryPointerHeld());
  EXPECT_EQ(Input::PrimaryPointerPosition(), glm::vec2(1000, 500));
}

// A down is offered in priority order until a handler takes it, and from then on the taker alone
// gets the drags and the up. Pointer 0 is declined by the UI and belongs to the world; pointer 1
// stops at the UI, so the world gets no line for it.
TEST_F(InputTest, UiKeepsWhatItTakesAndTheRestGoesToTheWorld) {
  Recorder ui("ui", log);
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World); // registered first, still runs second
  Input::AddPointerHandler(ui, PointerPriority::Ui);

  Input::InjectPointerDown(0, {10, 10}); // the UI declines this one
  Frame();
  ui.TakeDown = true;
  Input::InjectPointerDown(1, {20, 20}); // ...and takes this one
  Frame();
  ui.TakeDown = false; // ownership was settled on down
  // Pointer 0 still goes to the world and pointer 1 to the UI, although TakeDown has changed
  // since. The events of both pointers keep the order in which they were injected.
  Input::InjectPointerMove(0, {11, 11});
  Input::InjectPointerMove(1, {21, 21});
  Input::InjectPointerUp(1, {22, 22});
  Input::InjectPointerUp(0, {12, 12});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"ui down 0 (10,10)", "world down 0 (10,10)", "ui down 1 (20,20)",
                                           "world drag 0 (11,11)", "ui drag 1 (21,21)", "ui up 1 (22,22)",
                                           "world up 0 (12,12)"}));
}

// Nobody takes the down, so the drag is offered again from the highest priority on. The world
// accepts it and becomes the owner, which is why the up reaches the world only and there is no "ui
// up" line.
TEST_F(InputTest, UntakenPointersAreOfferedUntilADragTakesThem) {
  Recorder ui("ui", log);
  Recorder world("world", log);
  Input::AddPointerHandler(ui, PointerPriority::Ui);
  Input::AddPointerHandler(world, PointerPriority::World);
  world.TakeDrag = true;
  Input::InjectPointerDown(3, {0, 0});
  Input::InjectPointerMove(3, {5, 0});
  Input::InjectPointerUp(3, {5, 0});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"ui down 3 (0,0)", "world down 3 (0,0)", "ui drag 3 (5,0)",
                                           "world drag 3 (5,0)", "world up 3 (5,0)"}));
}

TEST_F(InputTest, HandlerRemovedMidGestureLeavesItsPointerToNobody) {
  // Unregisters itself while a drag is being delivered to it, so dispatch has to cope with its
  // handlers changing in the middle of a call.
  struct SelfRemoving : Recorder {
    using Recorder::Recorder;
    bool OnPointerDrag(const PointerEvent& e) override {
      Input::RemovePointerHandler(*this);
      return Record("drag", e, false);
    }
  };
  SelfRemoving ui("ui", log);
  Recorder world("world", log);
  ui.TakeDown = true;
  Input::AddPointerHandler(ui, PointerPriority::Ui);
  Input::AddPointerHandler(world, PointerPriority::World);
  Input::InjectPointerDown(0, {1, 1});
  Input::InjectPointerMove(0, {2, 2});
  Input::InjectPointerMove(1, {9, 9}); // a pointer that is not down moves nothing
  // The owner is gone by now, and neither this move nor the up falls through to the world. The two
  // moves of pointer 0 were not merged, as the one drag in the log is at (2,2) and not at (3,3).
  Input::InjectPointerMove(0, {3, 3});
  Input::InjectPointerUp(0, {3, 3});
  // The up before this ended the ownerless gesture, so the same id starts afresh and is offered to
  // the handlers that are left.
  Input::InjectPointerDown(0, {4, 4});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"ui down 0 (1,1)", "ui drag 0 (2,2)", "world down 0 (4,4)"}));
}

// A second down for an id that is still held closes the running gesture first. The up is placed at
// the new position (2,2), and the handler sees a complete down and up before the next down.
TEST_F(InputTest, RepeatedDownEndsTheFirstGesture) {
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World);
  Input::InjectPointerDown(0, {1, 1});
  Input::InjectPointerDown(0, {2, 2});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"world down 0 (1,1)", "world up 0 (2,2)", "world down 0 (2,2)"}));
}

TEST_F(InputTest, DragDeltaCoversCollapsedMoves) {
  struct DeltaSum : IPointerHandler {
    // Adds up the deltas of the drags and of the up, so movement that is lost or counted twice
    // changes the total.
    glm::vec2 Sum{0.0f};
    bool OnPointerDown(const PointerEvent&) override { return true; }
    bool OnPointerDrag(const PointerEvent& e) override {
      Sum += e.Delta;
      return true;
    }
    bool OnPointerUp(const PointerEvent& e) override {
      Sum += e.Delta;
      return true;
    }
  } handler;
  Input::AddPointerHandler(handler, PointerPriority::World);
  Input::InjectPointerDown(0, {10, 10});
  Frame();
  // These moves end at (15, 5), which accounts for (5, -5) from the start. The up at (20, 0)
  // carries the remaining (5, -5) as its own delta, and together they make (10, -10).
  for (int i = 1; i <= 5; ++i) Input::InjectPointerMove(0, {10.0f + i, 10.0f - i});
  Frame();
  Input::InjectPointerUp(0, {20, 0});
  Frame();
  EXPECT_EQ(handler.Sum, glm::vec2(10, -10));
}

// Pressed and released tell what happened within the last frame, while held is the state at its
// end. A tap inside one frame therefore counts as pressed and released but not as held.
TEST_F(InputTest, KeysAreHeldPressedAndReleasedPerFrame) {
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w));
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d));
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE));
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE)); // a tap inside one frame
  Frame();
  EXPECT_TRUE(Input::KeyHeld(SDLK_w));
  EXPECT_TRUE(Input::KeyPressed(SDLK_w));
  EXPECT_TRUE(Input::ScancodePressed(SDL_SCANCODE_D));
  EXPECT_TRUE(Input::KeyPressed(SDLK_SPACE));
  EXPECT_TRUE(Input::KeyReleased(SDLK_SPACE));
  EXPECT_FALSE(Input::KeyHeld(SDLK_SPACE));
  // W and D together point to (1, 1), which is scaled to length one: 1 / sqrt(2) is about 0.7071
  // on each axis.
  EXPECT_NEAR(Input::KeyboardDirection().x, 0.7071f, 1e-4f);
  EXPECT_NEAR(Input::KeyboardDirection().y, 0.7071f, 1e-4f);

  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w, true)); // auto-repeat is no press
  Engine::Detail::HandleInputEvent(Key(SDL_KEYUP, SDL_SCANCODE_D, SDLK_d));
  // The left arrow steers as well as the letters do. With D up and W still held the direction
  // becomes (-1, 1), scaled to length one again.
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
  Frame();
  EXPECT_TRUE(Input::KeyHeld(SDLK_w));
  EXPECT_FALSE(Input::KeyPressed(SDLK_w));
  // The release of the space key belonged to the frame before and has to be gone by now.
  EXPECT_FALSE(Input::KeyReleased(SDLK_SPACE));
  EXPECT_TRUE(Input::ScancodeReleased(SDL_SCANCODE_D));
  EXPECT_NEAR(Input::KeyboardDirection().x, -0.7071f, 1e-4f);
  EXPECT_FALSE(Input::BackPressed());

  // Escape counts as the back button.
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  Frame();
  EXPECT_TRUE(Input::BackPressed());
  // No key-up was sent, yet the press is over: BackPressed lasts for one frame and does not follow
  // the held state.
  Frame();
  EXPECT_FALSE(Input::BackPressed());
}

namespace {
// Keeps the pause calls in order. Calls must point to a living vector before the first pause
// event, because the override writes through it directly.
struct PauseListener : Component {
  std::vector<bool>* Calls = nullptr;
  void OnApplicationPause(bool paused) override { Calls->push_back(paused); }
};
} // namespace

TEST_F(InputTest, FocusAndBackgroundPauseAndResumeTheApplication) {
  SceneManager::Register("S", [](Scene&) {});
  SceneManager::LoadSceneNow("S");
  std::vector<bool> calls;
  GameObject::Create("listener")->AddComponent<PauseListener>()->Calls = &calls;
  // The test never calls Frame(), so each pause and resume has to reach the listener during
  // HandleInputEvent itself.
  Engine::Detail::HandleInputEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(FrameLoop::ApplicationPaused()) << "pausing does not wait for the next frame";
  Engine::Detail::HandleInputEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  Engine::Detail::HandleInputEvent(background);
  Engine::Detail::HandleInputEvent(background); // already paused: no second broadcast
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  Engine::Detail::HandleInputEvent(foreground);
  // Four changes of state in order: focus lost, focus gained, background, foreground.
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(FrameLoop::ApplicationPaused());
}

// Losing the focus ends the drag at the last known position. The queued move is still delivered,
// then the up follows at the same (120,400), and the held key is reported as released although no
// key-up came.
TEST_F(InputTest, FocusLossEndsHeldPointersAndKeys) {
  Recorder world("world", log);
  world.TakeDown = true;
  Input::AddPointerHandler(world, PointerPriority::World);
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  Engine::Detail::HandleInputEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
  Frame();
  Engine::Detail::HandleInputEvent(MouseMotion(120, 100));
  Engine::Detail::HandleInputEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  // The pointer has already ended, so this up matches nothing; otherwise the log would hold an up
  // at (300,200).
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONUP, 300, 300)); // the up arrives late, if at all
  Engine::Detail::HandleInputEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"world down 0 (100,400)", "world drag 0 (120,400)", "world up 0 (120,400)"}));
  EXPECT_FALSE(Input::PrimaryPointerHeld());
  EXPECT_FALSE(Input::KeyHeld(SDLK_a));
  EXPECT_TRUE(Input::KeyReleased(SDLK_a));
}

TEST_F(InputTest, GamepadSticksAndTriggersReadPastTheirDeadZonesWithYUp) {
  using Detail::HandleInputEvent;
  // Full deflection on both axes is about (1, 1), of length 1.414. Clamping the length to one
  // leaves 0.7071 per axis, and y comes out positive because it is negated.
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768)); // SDL's up
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 3000));  // a worn stick's rest
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTY, 16384));
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 2000));
  EXPECT_EQ(Input::GamepadRightTrigger(), 0.0f) << "applied at the frame's dispatch, as pointers are";
  Frame();
  const glm::vec2 left = Input::GamepadLeftStick();
  EXPECT_NEAR(left.x, 0.7071f, 1e-3f) << "a corner is clamped to length one";
  EXPECT_NEAR(left.y, 0.7071f, 1e-3f);
  const glm::vec2 right = Input::GamepadRightStick();
  // The dead zone works on the length of the stick and not on each axis. On its own, x = 3000 /
  // 32767 is about 0.09 and would vanish, but here it survives because y carries the stick past
  // the zone.
  EXPECT_NEAR(right.x / right.y, 3000.0f / -16384.0f, 1e-4f) << "the stick keeps its direction";
  // Lengths from 0.2 to 1 are stretched to 0 to 1. The raw length is about 0.508, so the result is
  // (0.508 - 0.2) / 0.8, or about 0.385, and the output starts from zero at the edge instead of
  // jumping.
  EXPECT_NEAR(glm::length(right), (glm::length(glm::vec2(3000.0f, 16384.0f) / 32767.0f) - 0.2f) / 0.8f, 1e-3f);
  EXPECT_EQ(Input::GamepadRightTrigger(), 1.0f);
  EXPECT_EQ(Input::GamepadLeftTrigger(), 0.0f) << "inside the trigger's dead zone";

  // x still rests at 3000, so the raw length is about 0.11. That is below 0.2, and both axes read
  // exactly zero.
  HandleInputEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTY, 2000));
  Frame();
  EXPECT_EQ(Input::GamepadRightStick(), glm::vec2(0.0f)) << "back inside the dead zone";

  // A lost focus (or an unplugged pad) lets go of everything the pad held.
  HandleInputEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Frame();
  EXPECT_EQ(Input::GamepadLeftStick(), glm::vec2(0.0f));
  EXPECT_EQ(Input::GamepadRightTrigger(), 0.0f);
  SDL_Event removed{};
  removed.type = removed.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
  // Pushes the trigger again so that the removal has something to let go of. Both are handled in
  // the same frame, and the later one, the removal, decides the value.
  Input::InjectGamepadAxis(GamepadAxis::RightTrigger, 1.0f);
  HandleInputEvent(removed);
  Frame();
  EXPECT_EQ(Input::GamepadRightTrigger(), 0.0f);
}

TEST_F(InputTest, DispatchSurvivesAFrameLoopReset) {
  Recorder world("world", log);
  Input::AddPointerHandler(world, PointerPriority::World);
  // Input's dispatch must be in the loop again after this, or the down queued below would never
  // reach the handler.
  FrameLoop::Set(FrameLoop::Default()); // a custom loop replaces the frame tree
  Input::InjectPointerDown(0, {1, 1});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"world down 0 (1,1)"}));
}

// Mouse events come in window units, which are half as fine as the pixels here. (250, 100) scales
// to (500, 200), and flipping y against the pixel height gives 1000 - 200 = 800.
TEST_F(InputTest, HighDpiMouseCoordinatesScaleToPixels) {
  Recorder world("world", log);
  Input::AddPointerHandler(world, PointerPriority::World);
  Input::SetScreenSize(2000, 1000);
  Input::SetWindowSize(1000, 500);
  Engine::Detail::HandleInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 250, 100));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"world down 0 (500,800)"}));
}

TEST_F(InputTest, PrimaryPointerPressAndReleaseSpanAllFingers) {
  // One frame of the table: the events injected before it and the three answers expected after it.
  struct Step {
    std::vector<std::pair<bool, int>> Events; // down?, id
    bool Held, Pressed, Released;
  };
  // Pointers stay down from one row to the next, so each row depends on those before it and their
  // order matters. Pressed is expected when the first finger lands and released when the last one
  // lifts.
  const Step steps[] = {
      {{{true, 0}}, true, true, false},             // first finger
      {{{true, 1}}, true, false, false},            // a second one adds nothing
      {{{false, 0}}, true, false, false},           // the second finger is primary now
      {{{false, 1}}, false, false, true},           // the last finger lifts
      {{{true, 2}, {false, 2}}, false, true, true}, // a tap inside one frame
      {{}, false, false, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    for (auto [down, id] : steps[i].Events)
      down ? Input::InjectPointerDown(id, {1, 1}) : Input::InjectPointerUp(id, {1, 1});
    // Runs for the empty last row too, which shows that pressed and released are cleared by a
    // frame without events.
    Frame();
    EXPECT_EQ(Input::PrimaryPointerHeld(), steps[i].Held) << "step " << i;
    EXPECT_EQ(Input::PrimaryPointerPressed(), steps[i].Pressed) << "step " << i;
    EXPECT_EQ(Input::PrimaryPointerReleased(), steps[i].Released) << "step " << i;
  }
}
