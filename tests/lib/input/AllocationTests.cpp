/*
 * Requires that steering a joystick by finger or keyboard makes no heap allocations once warmed
 * up. A single stick covers the left half of the screen and a pair of sticks the right half, and
 * each round drags once in both halves and then presses and releases a key. Two rounds run
 * uncounted before five measured ones.
 */
#include "JoystickTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "lib/input/JoystickPicture.h"
#include "lib/input/MultiJoystick.h"
#include "lib/input/SingleJoystick.h"
#include "tests/support/AllocationCounter.h"

#include <SDL.h>
#include <cmath>

using namespace Engine;

namespace {
// One circular drag: down, a lap of moves, up, a frame per event.
void Gesture(int pointer, glm::vec2 centre) {
  Input::InjectPointerDown(pointer, centre);
  FrameLoop::RunFrame(1.0f / 60.0f);
  for (int step = 0; step < 24; ++step) {
    // 24 steps of 0.26 radians come to 6.24, almost a full turn of 6.28, so the direction differs
    // on each move.
    const float angle = static_cast<float>(step) * 0.26f;
    Input::InjectPointerMove(pointer, centre + 80.0f * glm::vec2(std::cos(angle), std::sin(angle)));
    FrameLoop::RunFrame(1.0f / 60.0f);
  }
  Input::InjectPointerUp(pointer, centre);
  FrameLoop::RunFrame(1.0f / 60.0f);
}

void Keys(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  // The event type is stored both in the union's common field and in the key structure, so both
  // are set.
  e.key.type = type;
  e.key.keysym.scancode = SDL_SCANCODE_D;
  e.key.keysym.sym = SDLK_d;
  Engine::Detail::HandleInputEvent(e);
  FrameLoop::RunFrame(1.0f / 60.0f);
}

class JoystickAllocationTest : public JoystickTests::InputFixture {};
} // namespace

TEST_F(JoystickAllocationTest, SteadyDragsAndKeyboardSteeringAllocateNothing) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  auto* single = GameObject::Create("Joystick")->AddComponent<Kiv::Inputs::SingleJoystick>();
  single->touchArea = {0.0f, 0.0f, 0.5f, 1.0f};
  single->SetUIJoystick(&Kiv::Inputs::CreateJoystickPicture(canvas->GetTransform()));
  int changes = 0;
  single->Joystick().OnInputChanged().Subscribe([&](glm::vec2) { ++changes; });
  auto* multi = GameObject::Create("Sticks")->AddComponent<Kiv::Inputs::MultiJoystick>();
  multi->touchArea = {0.5f, 0.0f, 0.5f, 1.0f};
  multi->AddJoystick();
  multi->AddJoystick();

  auto round = [] {
    Gesture(0, {300, 300});
    Gesture(1, {900, 300});
    Keys(SDL_KEYDOWN);
    Keys(SDL_KEYUP);
  };
  round();
  round();
  TestSupport::AllocationCounter counter;
  for (int i = 0; i < 5; ++i) round();
  EXPECT_EQ(counter.Count(), 0u);
  // Guards against an empty success, since sticks that ignored the input would not allocate
  // either. Seven rounds of 24 moves give 168 on the single stick.
  EXPECT_GT(changes, 100);
}
