/*
 * Feeds raw SDL finger and key events and injected pointers through whole frames and checks that
 * the input path makes no counted allocation once it has warmed up. Two handlers that accept every
 * pointer stay registered, so downs, drags and ups are really routed.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputEvents.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct Taker : IPointerHandler {
  bool OnPointerDown(const PointerEvent&) override { return true; }
  bool OnPointerDrag(const PointerEvent&) override { return true; }
  bool OnPointerUp(const PointerEvent&) override { return true; }
};

void Gesture(SDL_FingerID finger, float y) {
  SDL_Event e{};
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.y = y;
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
    e.type = e.tfinger.type = type;
    // Raised before each event, so down, motion and up come at x = 0.1, 0.2 and 0.3 and the finger
    // really moves.
    e.tfinger.x += 0.1f;
    Engine::Detail::HandleInputEvent(e);
  }
  SDL_Event key{};
  key.type = key.key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  key.key.keysym.sym = SDLK_w;
  Engine::Detail::HandleInputEvent(key);
  key.type = key.key.type = SDL_KEYUP;
  Engine::Detail::HandleInputEvent(key);
}
} // namespace

TEST(InputAllocationTest, SteadyFramesOfEventsDoNotAllocate) {
  Runtime::Reset();
  Taker ui, world;
  Input::AddPointerHandler(ui, PointerPriority::Ui);
  Input::AddPointerHandler(world, PointerPriority::World);
  for (int warmup = 0; warmup < 3; ++warmup) {
    Gesture(1, 0.5f);
    FrameLoop::RunFrame(0.016f);
  }
  // Created after the warm-up, so what the first frames allocate stays out of the count.
  TestSupport::AllocationCounter counter;
  for (int frame = 0; frame < 100; ++frame) {
    // A new finger id each frame would expose storage that grows with each id seen.
    Gesture(static_cast<SDL_FingerID>(frame), 0.25f);
    Input::InjectPointerDown(5, {1, 1});
    Input::InjectPointerMove(5, {2, 2});
    Input::InjectPointerUp(5, {3, 3});
    FrameLoop::RunFrame(0.016f);
  }
  EXPECT_EQ(counter.Count(), 0u);
  Runtime::Reset();
}
