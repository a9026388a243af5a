/*
 * Checks which touches and keys toggle the debug panel, using hand-made SDL events and no window.
 * ThreeFingerTap is told of single presses and releases and answers true on the press that
 * completes the gesture; DebugPanelToggle::Observe takes whole events, keys included, along with
 * whether text is being typed. Time comes from the event timestamps alone, so the tests can set
 * any moment without waiting.
 */
#include "engine/platform/debug/detail/DebugPanelToggle.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
constexpr SDL_TouchID Screen = 1;

// The position is the same for every finger, as these tests turn on time, finger and device only.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, Uint32 timeMs, SDL_TouchID touch = Screen) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.timestamp = timeMs;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  return e;
}

SDL_Event Key(SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  return e;
}
} // namespace

TEST(ThreeFingerTap, FiresWhenThreeFingersLandWithinTheWindow) {
  struct Case {
    Uint32 Second, Third; // ms after the first finger
    bool Fires;
  };
  // The limit is 300 ms from the first finger to the third, inclusive: 300 fires and 301 does not.
  // In the last row the second finger is in time but the third is not.
  const Case cases[] = {{0, 0, true}, {100, 200, true}, {150, 300, true}, {150, 301, false}, {290, 600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Second << " / " << c.Third << " ms");
    // A new toggle for each row, because held fingers would carry over to the next.
    DebugPanelToggle toggle;
    EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 1, 1000), false));
    EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 2, 1000 + c.Second), false));
    EXPECT_EQ(toggle.Observe(Finger(SDL_FINGERDOWN, 3, 1000 + c.Third), false), c.Fires);
  }
}

TEST(ThreeFingerTap, FewerOrLiftedFingersDoNotCount) {
  ThreeFingerTap tap;
  EXPECT_FALSE(tap.Down(Screen, 1, 0));
  EXPECT_FALSE(tap.Down(Screen, 2, 10));
  EXPECT_FALSE(tap.Down(Screen, 2, 20)); // the same finger again is still two fingers
  tap.Up(Screen, 1);
  EXPECT_FALSE(tap.Down(Screen, 3, 30)); // one was lifted: two held
  EXPECT_EQ(tap.Held(), 2);
  // Fingers 2, 3 and 4 are now held, and all landed between 10 and 40 ms.
  EXPECT_TRUE(tap.Down(Screen, 4, 40));
}

TEST(ThreeFingerTap, FiresOncePerGestureAndAgainAfterAllLift) {
  ThreeFingerTap tap;
  EXPECT_FALSE(tap.Down(Screen, 1, 0));
  EXPECT_FALSE(tap.Down(Screen, 2, 0));
  EXPECT_TRUE(tap.Down(Screen, 3, 0));
  EXPECT_FALSE(tap.Down(Screen, 4, 10)); // a fourth finger does not toggle back
  // Fingers 1 and 2 stay down, so putting 3 back makes three again; the gesture has already fired
  // and must not fire twice.
  tap.Up(Screen, 4);
  tap.Up(Screen, 3);
  EXPECT_FALSE(tap.Down(Screen, 3, 50)); // not every finger was lifted yet
  // With the last finger up the tap is armed again, and the next three may carry other ids.
  for (SDL_FingerID f = 1; f <= 3; ++f) tap.Up(Screen, f);
  EXPECT_EQ(tap.Held(), 0);
  EXPECT_FALSE(tap.Down(Screen, 7, 900));
  EXPECT_FALSE(tap.Down(Screen, 8, 900));
  EXPECT_TRUE(tap.Down(Screen, 9, 900));
}

TEST(ThreeFingerTap, SurvivesTheMillisecondClockWrapping) {
  ThreeFingerTap tap;
  // The clock passes zero between the second and third finger. Unsigned subtraction still gives
  // the true gap: 0x20 - 0xFFFFFF00 = 0x120, or 288 ms, inside the limit.
  EXPECT_FALSE(tap.Down(Screen, 1, 0xFFFFFF00u));
  EXPECT_FALSE(tap.Down(Screen, 2, 0xFFFFFFF0u));
  EXPECT_TRUE(tap.Down(Screen, 3, 0x20u));
}

TEST(DebugPanelToggle, FingersFromTheMouseOrOtherScreensAreTheirOwn) {
  DebugPanelToggle toggle;
  EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 1, 0, SDL_MOUSE_TOUCHID), false));
  EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 1, 0), false));
  EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 1, 0, 2), false)); // same id, another device
  // Fingers are told apart by device and id, so id 1 on two devices counts as two and this press
  // is the third. Touches made from the mouse do not count; if they did, the line above would
  // already have fired.
  EXPECT_TRUE(toggle.Observe(Finger(SDL_FINGERDOWN, 2, 0), false));
}

TEST(DebugPanelToggle, FocusLossForgetsHeldFingers) {
  DebugPanelToggle toggle;
  toggle.Observe(Finger(SDL_FINGERDOWN, 1, 0), false);
  toggle.Observe(Finger(SDL_FINGERDOWN, 2, 0), false);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Releases may not arrive once the focus is gone. Without forgetting the two fingers, the next
  // press would count as a third.
  toggle.Observe(focus, false);
  EXPECT_FALSE(toggle.Observe(Finger(SDL_FINGERDOWN, 3, 10), false));
}

TEST(DebugPanelToggle, KeysToggle) {
  struct Case {
    SDL_Event Event;
    bool TypingText;
    bool Toggles;
    const char* What;
  };
  SDL_Event up = Key(SDLK_F1, SDL_SCANCODE_F1);
  up.type = up.key.type = SDL_KEYUP;
  // The backquote key is recognised by its scancode, its place on the keyboard, so the layout does
  // not matter. It gives way while text is typed, whereas F1 produces no character and works in
  // both cases.
  const Case cases[] = {
      {Key(SDLK_F1, SDL_SCANCODE_F1), false, true, "F1"},
      {Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE), false, true, "backquote"},
      {Key(SDLK_CARET, SDL_SCANCODE_GRAVE), false, true, "the same key on a German layout"},
      {Key(SDLK_F1, SDL_SCANCODE_F1), true, true, "F1 while typing"},
      {Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE), true, false, "backquote while typing types"},
      {Key(SDLK_F1, SDL_SCANCODE_F1, 1), false, false, "a held key repeating"},
      {up, false, false, "releasing F1"},
      {Key(SDLK_a, SDL_SCANCODE_A), false, false, "another key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DebugPanelToggle toggle;
    EXPECT_EQ(toggle.Observe(c.Event, c.TypingText), c.Toggles);
  }
}
