/*
 * Adds three phases to the frame loop, each raising one event. The events and the last seen second
 * live in the current runtime's Hooks, so subscribers belong to that runtime. Install edits a copy
 * of the loop, and nothing takes effect until the copy is set back.
 */
#include "lib/toolbox/Lifecycle.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "lib/toolbox/ActionExtensions.h"
#include "lib/toolbox/FrameLoopExtensions.h"

namespace Kiv::Toolbox {
namespace Phases = Engine::Phases;
using Engine::FramePhase;

namespace {
struct Hooks {
  Engine::Event<> SecondPassed;
  Engine::Event<> Update;
  Engine::Event<> NextFrame;
  int64_t LastTime = 0;
};
Hooks& State() { return Engine::Runtime::Current().Part<Hooks>(); }
} // namespace

Engine::Event<>& Lifecycle::OnSecondPassed() { return State().SecondPassed; }
Engine::Event<>& Lifecycle::OnUpdate() { return State().Update; }
Engine::Event<>& Lifecycle::OnNextFrame() { return State().NextFrame; }

void Lifecycle::Install() {
  FramePhase loop = Engine::FrameLoop::Current();
  FrameLoopExtensions::InsertAfter<Phases::TimeUpdate>(loop, FramePhase::Make<SecondPassedPhase>(&RunSecondPassed),
                                                       false, false);
  FrameLoopExtensions::InsertAfter<Phases::Update>(loop, FramePhase::Make<UpdatePhase>(&RunUpdate), false, false);
  FrameLoopExtensions::InsertAfter<Phases::PreUpdate>(loop, FramePhase::Make<DelayedFramePhase>(&RunDelayedFrame),
                                                      false, false);
  Engine::FrameLoop::Set(std::move(loop));
  // Starts from the current second; left at 0, a start-up that took 3 seconds would raise the
  // event in the first frame.
  State().LastTime = static_cast<int64_t>(Engine::Time::RealtimeSinceStartup());
}

void Lifecycle::RunSecondPassed() {
  const auto t = static_cast<int64_t>(Engine::Time::RealtimeSinceStartup());
  // Compares whole seconds, so a step from 4.9 to 5.1 raises the event, and a long frame from 4.9
  // to 7.2 raises it once, not three times.
  if (t != State().LastTime) SafeInvoke(OnSecondPassed());
  State().LastTime = t;
}

void Lifecycle::RunUpdate() { SafeInvoke(OnUpdate()); }

void Lifecycle::RunDelayedFrame() { SafeInvokeOnce(OnNextFrame()); }

} // namespace Kiv::Toolbox
