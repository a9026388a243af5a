#include "lib/toolbox/RoutineExtensions.h"

#include "engine/core/Time.h"

namespace Kiv::Toolbox {
namespace {
using Engine::Time;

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

} // namespace Kiv::Toolbox
