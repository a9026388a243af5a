#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routines.h"
#include "lib/toolbox/Routine.h"

#include <functional>

namespace Kiv::Toolbox {

// Timed callbacks run as routines of owner: they end with it, and Engine::Routines::Stop
// with the returned id cancels one. An id of 0 means the callback already ran.
class RoutineExtensions {
public:
  // Checks the predicate once per frame, in the routine pass, and calls back once it holds.
  static Engine::RoutineId WaitUntil(Engine::Component& owner, std::function<bool()> predicate,
                                     std::function<void()> callback);
  // After frameCount ends of frames: 0 calls back at once, 1 in the next frame.
  static Engine::RoutineId WaitForFrames(Engine::Component& owner, int frameCount, std::function<void()> callback);
  // After seconds of game time (frozen while the time scale is 0).
  static Engine::RoutineId WaitForSeconds(Engine::Component& owner, float seconds, std::function<void()> callback);
  // After seconds of real time, also while the game is paused.
  static Engine::RoutineId WaitForSecondsRealtime(Engine::Component& owner, float seconds,
                                                  std::function<void()> callback);
  // Runs a coroutine routine, flattened (IteratorExtensions::ToRecursive): its first step at
  // once (an error there comes out of this call), then one step per frame in the routine pass
  // from the next frame on. A later step that throws is logged and ends the routine. The id
  // is 0 when the routine ended in its first step.
  static Engine::RoutineId StartRoutine(Engine::Component& owner, Routine routine);
};

} // namespace Kiv::Toolbox
