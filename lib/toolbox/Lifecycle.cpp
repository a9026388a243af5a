#include "lib/toolbox/Lifecycle.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "lib/toolbox/ActionExtensions.h"
#include "lib/toolbox/FrameLoopExtensions.h"

namespace Kiv::Toolbox {
namespace Phases = Engine::Phases;
using Engine::FramePhase;

void Lifecycle::Install() {
  FramePhase loop = Engine::FrameLoop::Current();
  FrameLoopExtensions::InsertAfter<Phases::TimeUpdate>(loop, FramePhase::Make<SecondPassedPhase>(&RunSecondPassed),
                                                       false, false);
  FrameLoopExtensions::InsertAfter<Phases::Update>(loop, FramePhase::Make<UpdatePhase>(&RunUpdate), false, false);
  FrameLoopExtensions::InsertAfter<Phases::PreUpdate>(loop, FramePhase::Make<DelayedFramePhase>(&RunDelayedFrame),
                                                      false, false);
  Engine::FrameLoop::Set(std::move(loop));
  _lastTime = static_cast<int64_t>(Engine::Time::RealtimeSinceStartup());
}

void Lifecycle::RunSecondPassed() {
  const auto t = static_cast<int64_t>(Engine::Time::RealtimeSinceStartup());
  if (t != _lastTime) SafeInvoke(OnSecondPassed);
  _lastTime = t;
}

void Lifecycle::RunUpdate() { SafeInvoke(OnUpdate); }

void Lifecycle::RunDelayedFrame() { SafeInvokeOnce(OnNextFrame); }

} // namespace Kiv::Toolbox
