/*
 * Turns timed waits and coroutine routines into step functions that Engine::Routines runs for an
 * owner component. The waits share CallBackWhen and differ in the condition they hand it;
 * StartRoutine instead flattens a Routine and advances it with MoveNext.
 */
#include "lib/toolbox/RoutineExtensions.h"

#include "engine/core/Time.h"
#include "lib/toolbox/ActionExtensions.h"
#include "lib/toolbox/IteratorExtensions.h"

#include <memory>

namespace Kiv::Toolbox {
namespace {
using Engine::Time;

// A step returns false to be run again and true to finish, so the callback runs once, in the step
// where ready first holds.
Engine::RoutineId CallBackWhen(Engine::Component& owner, std::function<bool()> ready, std::function<void()> callback) {
  return Engine::Routines::Start(owner, [ready = std::move(ready), callback = std::move(callback)] {
    if (!ready()) return false;
    callback();
    return true;
  });
}
} // namespace

Engine::RoutineId RoutineExtensions::WaitUntil(Engine::Component& owner, std::function<bool()> predicate,
                                               std::function<void()> callback) {
  return CallBackWhen(owner, std::move(predicate), std::move(callback));
}

Engine::RoutineId RoutineExtensions::WaitForFrames(Engine::Component& owner, int frameCount,
                                                   std::function<void()> callback) {
  if (frameCount <= 0) {
    callback();
    return 0;
  }
  // Called in frame 100 with a count of 3, the target is 103; the >= below still fires if that
  // exact frame had no check.
  const uint64_t target = Time::FrameCount() + static_cast<uint64_t>(frameCount);
  return CallBackWhen(
      owner, [target] { return Time::FrameCount() >= target; }, std::move(callback));
}

Engine::RoutineId RoutineExtensions::WaitForSeconds(Engine::Component& owner, float seconds,
                                                    std::function<void()> callback) {
  const double target = Time::TimeSinceStart() + seconds;
  return CallBackWhen(
      owner, [target] { return Time::TimeSinceStart() >= target; }, std::move(callback));
}

Engine::RoutineId RoutineExtensions::WaitForSecondsRealtime(Engine::Component& owner, float seconds,
                                                            std::function<void()> callback) {
  const double target = Time::RealtimeSinceStartup() + seconds;
  return CallBackWhen(
      owner, [target] { return Time::RealtimeSinceStartup() >= target; }, std::move(callback));
}

Engine::RoutineId RoutineExtensions::StartRoutine(Engine::Component& owner, Routine routine) {
  // Shared: the engine keeps steps as copyable functions.
  auto flat = std::make_shared<Routine>(IteratorExtensions::ToRecursive(std::move(routine)));
  if (!flat->MoveNext()) return 0;
  const uint64_t startFrame = Time::FrameCount();
  return Engine::Routines::Start(owner, [flat, startFrame] {
    // A pass later in the starting frame must not take a second step, since the first already ran
    // above.
    if (Time::FrameCount() == startFrame) return false;
    try {
      // MoveNext returns true while steps remain, the reverse of what the engine's step reports.
      return !flat->MoveNext();
    } catch (...) {
      Detail::LogCallbackException(std::current_exception());
      return true;
    }
  });
}

} // namespace Kiv::Toolbox
